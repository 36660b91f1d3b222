#pragma once

#include <boost/property_tree/ptree.hpp>

#include <array>
#include <unordered_map>

namespace tovan::internal {

//! The drafting settings that annotations are drawn with: symbol sizes, the end symbols of leaders, and the
//! spacing of dimension texts. Lengths are in the plane's mm before the view's scale; angles in degrees.
struct CATPMIG_PMITableData
{
    struct Arrow
    {
        double mySize = 0.0;
        double myAngle = 0.0; //!< The full opening.
    };

    //! By drawing symbol code.
    std::unordered_map<int, Arrow> myArrowSymbols;
    std::unordered_map<int, double> myCircleSymbols; //!< Diameters.
    std::unordered_map<int, double> myCrossSymbols;
    std::unordered_map<int, double> mySquareSymbols;
    std::unordered_map<int, double> myTriangleSymbols;
    double myWaveSize = 0.0;
    double myTextLeaderShift = 0.0;
    double myTextUnderlineOffset = 0.0;
    //! Document symbol codes of the leaders of datum features, datum targets, texts and tolerances.
    std::array<int, 4> myLeaderSymbols{};
    double myDimensionTextGap = 0.0;
    double myDimensionFramedTextGap = 0.0;
    double myDimensionLineExtension = 0.0;
    double myDimensionArrowRoom = 0.0;
    double myDimensionsSystemValue = 0.0;
    double myExtensionValue = 0.0;
};

//! Which entry of myLeaderSymbols a kind of annotation uses.
enum class CATPMIG_LeaderKind
{
    DatumFeature = 0,
    DatumTarget = 1,
    Text = 2,
    Tolerance = 3
};

//! Fills \a data from the settings tree of a standard. A missing section gives 0, a missing value in a section 1,
//! and so does a value that is no number.
void CATPMIG_FillPMITableData(CATPMIG_PMITableData& data, const boost::property_tree::ptree& settings);

//! The document symbol code of a symbol's name; 0 for a name that is no symbol's.
int CATPMIG_StdSymbolCode(const std::string& name);

//! The drawing symbol code of a document symbol code: -1 for the default, -2 for one that draws nothing.
int CATPMIG_DrawingSymbolCode(int documentCode);

} // namespace tovan::internal
