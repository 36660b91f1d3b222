#pragma once

#include "pmi/graphics/CATPMIG_Drawing.hxx"

#include <optional>

namespace tovan::internal {

//! Draws one leader of an annotation: from a point of the annotation's box, perhaps by a knee, to its target,
//! with the terminator at the target and the start marker at its start.
class CATPMIG_LeaderGen
{
public:
    //! A leader of a datum feature or target: it leaves the box's centre.
    CATPMIG_LeaderGen(const ModelData_Box2d& box, const CATPMIG_DrawStyle& style, const CATPMISchema_Leader& leader,
                      CATPMIG_LeaderKind kind);

    //! A leader of a text, with its knees on the left and on the right.
    static CATPMIG_LeaderGen ForText(const ModelData_Box2d& box, const CATPMIG_DrawStyle& style,
                                     const CATPMISchema_Leader& leader, double leftGap, double rightGap);

    //! A leader of a tolerance: it leaves a row of the frame, and keeps out of \a avoided.
    static CATPMIG_LeaderGen ForTolerance(const ModelData_Box2d& box, const BasePMIG_FrameGen& frame,
                                          const std::vector<ModelData_Box2d>& avoided, const CATPMIG_DrawStyle& style,
                                          const CATPMISchema_Leader& leader, double gap);

    //! Keeps the line \a length away from its target (side 0) or from the box (side 1).
    void AddSideExtent(int side, double length);

    void Generate(BasePMIG_GraphicsContainer& container) const;

private:
    //! The start of the line, and whether a knee leads to it.
    std::pair<ModelData_Point2d, bool> StartPoint() const;
    void DrawSegment(BasePMIG_GraphicsContainer& container, const ModelData_Point2d& from,
                     const ModelData_Point2d& to) const;
    std::optional<double> Extent(int side) const;

    CATPMIG_DrawStyle myStyle;
    ModelData_Box2d myBox;
    const CATPMISchema_Leader& myLeader;
    CATPMIG_LeaderKind myKind;
    BasePMIG_Position myPosition = BasePMIG_Position::Centre;
    ModelData_Point2d myAnchor;
    std::vector<std::pair<int, double>> myExtents;
    double myLeftGap = 0.0;  //!< Texts
    double myRightGap = 0.0; //!< Texts
    double myGap = 0.0;      //!< Tolerances
    const std::vector<ModelData_Box2d>* myAvoided = nullptr;
};

} // namespace tovan::internal
