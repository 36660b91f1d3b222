#pragma once

#include "pmi/graphics/CATPMIG_Drawing.hxx"

namespace tovan::internal {

//! Draws the terminator of drawing symbol code \a code (1 to 17) at \a point, for a line that arrives there along
//! \a direction. Answers by how much that line is to stop short of the point; other codes draw nothing.
double CATPMIG_DrawSymbol(BasePMIG_GraphicsContainer& container, int code, const ModelData_Point2d& point,
                          const gp_XY& direction, const CATPMIG_DrawStyle& style);

} // namespace tovan::internal
