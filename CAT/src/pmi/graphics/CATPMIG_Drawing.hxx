#pragma once

#include "CATBase/models/CATBase_PMIData.hxx"
#include "pmi/entities/CATPMISchema_Entities.hxx"
#include "pmi/graphics/CATPMIG_PMITableData.hxx"

#include <tovan/pmi/BasePMIG_Generators.hxx>

#include <limits>

// What every generator of annotation graphics shares: the style it draws with, the plane of an annotation, the
// layout of rich text, the symbol tags of markup, and the record that a filled container becomes.

namespace tovan::internal {

//! The working state of one fill of a part's table of annotations.
struct CATPMIG_ConverterContext
{
    CATPMIG_PMITableData myDisplayData;
    ModelData_PMITable& myTable;
    const CATBase_PMIData& myContent;
};

struct CATPMIG_DrawStyle
{
    const CATPMIG_PMITableData* myData;
    double myHeight; //!< Of texts, with the view's scale.
    double myScale;  //!< Of the view; every symbol size is multiplied by it.
};

//! The lines of a text, top to bottom, each a list of runs.
using CATPMIG_TextLines = std::vector<CATPMISchema_TextRuns>;

//! The plane of the view, moved along its normal by the annotation's offset.
ModelData_Plane CATPMIG_MakeAnnotationPlane(const CATPMISchema_DrawingEntity& entity, const CATPMISchema_View& view);

//! The point of an annotation's box that an anchor code of the document names.
BasePMIG_Position CATPMIG_AnchorToPosition(std::uint32_t anchorCode);

//! The record of what \a container holds, named after \a entity; empty for an empty container. Registers the plane.
ModelData_PMIData CATPMIG_MakePMIData(const BasePMIG_GraphicsContainer& container, ModelData_PMIType type,
                                      const CATPMISchema_Entity& entity, CATPMIG_ConverterContext& context);

//! A line of one plain run.
CATPMISchema_TextRuns CATPMIG_MakeTextRuns(const std::string& text, double height);

//! The runs split into lines after each run that ends a paragraph.
CATPMIG_TextLines CATPMIG_CopyTextRuns(const CATPMISchema_TextRuns& runs);

//! Lays the runs out into \a target, lines from the top down, aligned as the first run says.
void CATPMIG_MakeTextBlock(const CATPMISchema_TextRuns& runs, const CATPMIG_DrawStyle& style,
                           BasePMIG_GraphicsContainer& target);

//! The symbols of the tags ("<DIAMETER>") of \a markup; a markup without tags is one text cell.
std::vector<BasePMIG_ParsedText> CATPMIG_SplitMarkup(std::string_view markup);

//! A cell for each run that has a symbol or a text.
std::vector<BasePMIG_ParsedText> CATPMIG_TagsToSymbolCodes(const CATPMISchema_TextRuns& runs);

//! The symbol code of a tag, 0 for one that is not known.
int CATPMIG_FindSymbolTag(std::string_view tag);

//! The display name of an entity: its kind's name in place of the class identifier that its name starts with.
std::string CATPMIG_ConvertName(const CATPMISchema_Entity& entity);

//! Normalised when its length exceeds \a zero.
gp_XY CATPMIG_Unit(const gp_XY& vector, double zero = std::numeric_limits<double>::min());

//! Turned counter-clockwise by \a angle radians.
gp_XY CATPMIG_Rotated(const gp_XY& vector, double angle);

} // namespace tovan::internal
