#pragma once

#include "pmi/graphics/CATPMIG_Drawing.hxx"

// The generators of each kind of annotation. Each answers the annotation's record, empty when it draws nothing.

namespace tovan::internal {

ModelData_PMIData CATPMIG_ConvertText(const CATPMISchema_Text& text, const CATPMISchema_View& view,
                                      CATPMIG_ConverterContext& context);

ModelData_PMIData CATPMIG_ConvertTolerance(const CATPMISchema_Tolerance& tolerance, const CATPMISchema_View& view,
                                           CATPMIG_ConverterContext& context);

ModelData_PMIData CATPMIG_ConvertDimension(const CATPMISchema_Dimension& dimension, const CATPMISchema_View& view,
                                           CATPMIG_ConverterContext& context);

//! The label of a datum feature or target: its text height before the view's scale, and its lines.
struct CATPMIG_LabelText
{
    double myHeight = 0.0;
    CATPMIG_TextLines myLines;
};

//! A label in a square frame, with leaders.
void CATPMIG_MakeDatumFeatureLeader(const CATPMIG_LabelText& label, const CATPMISchema_AnnotationEntity& entity,
                                    const CATPMISchema_View& view, CATPMIG_ConverterContext& context,
                                    BasePMIG_GraphicsContainer& container);

//! A circle split by a diameter, a label line above and one below it, and leaders.
void CATPMIG_MakeDatumTargetLeader(const CATPMIG_LabelText& label, const CATPMISchema_AnnotationEntity& entity,
                                   const CATPMISchema_View& view, CATPMIG_ConverterContext& context,
                                   BasePMIG_GraphicsContainer& container);

} // namespace tovan::internal
