#include <tovan/topology/Algo_Face.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SweptSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tovan::Algo_Face {
namespace {

//! A line in (u, v) whose direction is this close to an axis is an isoline.
constexpr double IsolineSlope = 1e-10;

//! How far a pcurve may reach past the domain of its surface: this many periods where the surface is closed, this
//! many times its extent where it is bounded. Damaged documents give pcurves that wind round a cylinder billions of
//! times, and the classification of points in such a face takes minutes.
constexpr double MostPeriodsOutside = 100;
constexpr double MostExtentsOutside = 1;

//! A pcurve whose image lies farther than this from the edge's curve in space, even at its nearest points, does not
//! follow that curve, and is not resampled, mm.
constexpr double StrayingGap = 0.01;

//! A gap between an edge's curves at equal parameters that is at most this many times their gap at the nearest
//! points is the one the document stores.
constexpr double StoredGapShare = 1.05;

//! A tolerance widened to a measured gap is this much wider, for BRepCheck_Analyzer's own measure of the gap is a
//! little larger than the distances that it samples (1.00001 times), and an edge exactly as wide sends its body to
//! the repair.
constexpr double WidenedGapMargin = 1.001;

template <typename Trimmed, typename Curve>
Handle(Curve) Untrimmed(const Handle(Curve)& curve)
{
    const auto trimmed = Handle(Trimmed)::DownCast(curve);
    return trimmed ? trimmed->BasisCurve() : curve;
}

//! The spline whose point at t is that of \a spline at start + t, or at start - t where \a isReversed.
Handle(Geom_BSplineCurve) RestartedSpline(const Geom_BSplineCurve& spline, double start, bool isReversed)
{
    Handle(Geom_BSplineCurve) restarted = Handle(Geom_BSplineCurve)::DownCast(spline.Copy());
    double shift = start;
    if (isReversed) {
        restarted->Reverse();
        shift = restarted->FirstParameter() + restarted->LastParameter() - start;
    }
    TColStd_Array1OfReal knots = restarted->Knots();
    for (double& knot : knots)
        knot -= shift;
    restarted->SetKnots(knots);
    return restarted;
}

//! The curve whose point at t is that of \a curve at start + sense * t; null unless it is a line, a circle or a
//! spline.
Handle(Geom_Curve) Restarted(const Handle(Geom_Curve)& curve, double start, double sense)
{
    if (const auto line = Handle(Geom_Line)::DownCast(curve))
        return new Geom_Line(line->Value(start), gp_Dir(sense * line->Position().Direction().XYZ()));
    if (const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve))
        return RestartedSpline(*spline, start, sense < 0);

    const auto circle = Handle(Geom_Circle)::DownCast(curve);
    if (!circle || circle->Radius() < Precision::Confusion())
        return nullptr;
    const gp_Ax2& frame = circle->Position();
    const gp_XYZ radial = std::cos(start) * frame.XDirection().XYZ() + std::sin(start) * frame.YDirection().XYZ();
    return new Geom_Circle(gp_Ax2(frame.Location(), sense * frame.Direction().XYZ(), radial), circle->Radius());
}

Handle(Geom_Curve) LiftIsoline(const gp_Lin2d& line, const Geom_Surface& surface)
{
    const gp_Pnt2d& origin = line.Location();
    const gp_Dir2d& direction = line.Direction();
    if (std::abs(direction.X()) < IsolineSlope)
        return Restarted(Untrimmed<Geom_TrimmedCurve>(surface.UIso(origin.X())), origin.Y(), direction.Y());
    if (std::abs(direction.Y()) < IsolineSlope)
        return Restarted(Untrimmed<Geom_TrimmedCurve>(surface.VIso(origin.Y())), origin.X(), direction.X());
    return nullptr;
}

//! The image of any curve on a plane, and of an isoline that is a line, a circle or a spline; null for all else.
Handle(Geom_Curve) LiftExactly(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface)
{
    if (const auto plane = Handle(Geom_Plane)::DownCast(surface))
        return GeomLib::To3d(plane->Position().Ax2(), pcurve);

    const auto line = Handle(Geom2d_Line)::DownCast(pcurve);
    const bool hasSimpleIsolines = surface->IsKind(STANDARD_TYPE(Geom_ElementarySurface)) ||
                                   surface->IsKind(STANDARD_TYPE(Geom_SweptSurface)) ||
                                   surface->IsKind(STANDARD_TYPE(Geom_BSplineSurface));
    return line && hasSimpleIsolines ? LiftIsoline(line->Lin2d(), *surface) : nullptr;
}

//! Whether \a curve is defined over [first, last], which a spline cut from a surface may not be.
bool Covers(const Geom_Curve& curve, double first, double last)
{
    return curve.IsPeriodic() || (curve.FirstParameter() <= first + Precision::PConfusion() &&
                                  last <= curve.LastParameter() + Precision::PConfusion());
}

Handle(Geom_Curve) CurveOf(const TopoDS_Edge& edge, double& first, double& last)
{
    TopLoc_Location location;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
    if (!curve || location.IsIdentity())
        return curve;
    return Handle(Geom_Curve)::DownCast(curve->Transformed(location.Transformation()));
}

Handle(Geom_Curve) CurveOf(const TopoDS_Edge& edge)
{
    double first = 0;
    double last = 0;
    return CurveOf(edge, first, last);
}

bool HasPCurve(const TopoDS_Edge& edge)
{
    const auto& representations = Handle(BRep_TEdge)::DownCast(edge.TShape())->Curves();
    return std::ranges::any_of(representations, [](const Handle(BRep_CurveRepresentation)& representation) {
        return representation->IsCurveOnSurface();
    });
}

//! The largest distance between the image of \a pcurve and \a curve at equal parameters, at a few samples.
double LargestGap(const Adaptor3d_Curve& image, const Geom_Curve& curve, double first, double last)
{
    constexpr int Samples = 16;
    double largest = 0;
    for (int index = 0; index <= Samples; ++index) {
        const double parameter = first + (last - first) * index / Samples;
        largest = std::max(largest, image.Value(parameter).Distance(curve.Value(parameter)));
    }
    return largest;
}

//! Where a pcurve's image comes nearest to a curve in space, and how fast the place moves along that curve.
struct Foot
{
    double myParameter = 0; //!< on the curve
    double myOnImage = 0;   //!< on the pcurve
    gp_Pnt2d myPoint;
    gp_Vec2d myArriving; //!< the velocity as the curve comes to the place
    gp_Vec2d myLeaving;  //!< and as it goes on, which differs at a kink
    double myGap = 0;    //!< the distance between the curve and the image there
};

//! Where one of the first pieces of a resampling ends, and whether the curve may change its velocity at once there.
struct PieceEnd
{
    double myParameter = 0;
    bool myIsKink = false;
};

//! Resamples a pcurve at the points of its image nearest a curve in space.
class PCurveResampler
{
public:
    PCurveResampler(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface, const Geom_Curve& curve,
                    double tolerance)
        : myPCurve(pcurve), myImage(new Geom2dAdaptor_Curve(pcurve), new GeomAdaptor_Surface(surface)), myCurve(curve),
          myTolerance(tolerance), myFirst(pcurve->FirstParameter()), myLast(pcurve->LastParameter())
    {}

    //! Null when the image of the pcurve does not follow the curve, which no new parameter mends.
    Handle(Geom2d_BSplineCurve) Resample()
    {
        std::vector<Foot> feet{FootAt(myFirst, myFirst)};
        for (const auto& [parameter, isKink] : PieceEnds()) {
            const double nearby = feet.back().myOnImage;
            const Foot end = isKink ? KinkFootAt(parameter, nearby) : FootAt(parameter, nearby);
            Refine(feet.back(), end, feet);
            feet.push_back(end);
        }
        if (std::ranges::any_of(feet, [](const Foot& foot) { return foot.myGap > StrayingGap; }))
            return nullptr;
        for (std::size_t index = 1; index < feet.size(); ++index)
            if (TurnsBack(feet[index - 1], feet[index]))
                return nullptr;
        return Join(feet);
    }

    //! The distance from the curve's point at \a parameter to the nearest point of the image.
    double NearestGapAt(double parameter) const
    {
        const gp_Pnt target = myCurve.Value(parameter);
        return myImage.Value(NearestOnImage(target, parameter)).Distance(target);
    }

private:
    static constexpr int Pieces = 8;
    static constexpr int NewtonSteps = 20;

    //! Where a piece is checked, as shares of its length: a short sharp turn may lie anywhere in it.
    static constexpr std::array CheckedShares{0.25, 0.5, 0.75};

    //! A piece no longer than this share of the range is not split.
    static constexpr double ShortestShare = 1.0 / 8192;

    //! How far from a kink, as a share of the range, the curve's velocity on either side is taken.
    static constexpr double KinkStep = 1e-9;

    //! Equal steps, and the knots of a spline curve at which it is no more than continuous. No cubic piece follows a
    //! curve across such a knot, where a spline that turns sharply often starts its turn at another speed.
    std::vector<PieceEnd> PieceEnds() const
    {
        std::vector<PieceEnd> ends;
        const double nearest = KinkStep * (myLast - myFirst);
        const auto* spline = dynamic_cast<const Geom_BSplineCurve*>(&myCurve);
        for (int index = 1; spline && index <= spline->NbKnots(); ++index) {
            const double knot = spline->Knot(index);
            if (spline->Multiplicity(index) >= spline->Degree() && myFirst + nearest < knot && knot < myLast - nearest)
                ends.push_back({knot, true});
        }
        for (int index = 1; index <= Pieces; ++index) {
            const double parameter = myFirst + (myLast - myFirst) * index / Pieces;
            if (std::ranges::none_of(ends, [&](const PieceEnd& end) {
                    return end.myIsKink && std::abs(end.myParameter - parameter) <= nearest;
                }))
                ends.push_back({parameter, false});
        }
        std::ranges::sort(ends, {}, &PieceEnd::myParameter);
        return ends;
    }

    //! Newton on the squared distance from \a start; where it ends on the image. A step across a knot where the
    //! image's speed jumps overshoots, and steps that go no nearer are halved until they do.
    double NearestOnImage(const gp_Pnt& target, double start) const
    {
        double onImage = start;
        for (int iteration = 0; iteration < NewtonSteps; ++iteration) {
            gp_Pnt point;
            gp_Vec tangent;
            myImage.D1(onImage, point, tangent);
            const double speed = tangent.SquareMagnitude();
            if (speed < Precision::SquareConfusion())
                break;
            const double distance = point.SquareDistance(target);
            double next = std::clamp(onImage - gp_Vec(target, point).Dot(tangent) / speed, myFirst, myLast);
            while (myImage.Value(next).SquareDistance(target) > distance &&
                   std::abs(next - onImage) > Precision::PConfusion())
                next = (onImage + next) / 2;
            const double move = std::abs(next - onImage);
            onImage = next;
            if (move < Precision::PConfusion())
                break;
        }
        return onImage;
    }

    //! The foot of the curve's point at \a parameter. The equal parameter on the image is a poor start where the two
    //! parameters run at unlike speeds, so the search starts from \a nearby, found from the feet around it, as well.
    Foot FootAt(double parameter, double nearby) const
    {
        const gp_Pnt target = myCurve.Value(parameter);
        double onImage = NearestOnImage(target, nearby);
        double gap = myImage.Value(onImage).Distance(target);
        if (gap > Precision::Confusion()) {
            const double fromEqual = NearestOnImage(target, parameter);
            const double equalGap = myImage.Value(fromEqual).Distance(target);
            if (equalGap < gap) {
                onImage = fromEqual;
                gap = equalGap;
            }
        }

        Foot foot;
        foot.myParameter = parameter;
        foot.myOnImage = onImage;
        foot.myPoint = myPCurve->Value(onImage);
        foot.myArriving = foot.myLeaving = VelocityAt(onImage, myCurve.DN(parameter, 1));
        foot.myGap = gap;
        return foot;
    }

    //! The foot at a kink of the curve, with the velocities of the pieces that meet there.
    Foot KinkFootAt(double parameter, double nearby) const
    {
        Foot foot = FootAt(parameter, nearby);
        const double step = KinkStep * (myLast - myFirst);
        foot.myArriving = VelocityAt(foot.myOnImage, myCurve.DN(parameter - step, 1));
        foot.myLeaving = VelocityAt(foot.myOnImage, myCurve.DN(parameter + step, 1));
        return foot;
    }

    //! How fast the place on the pcurve at \a onImage moves as the curve runs at \a curveTangent. The pcurve's speed
    //! cancels out, as long as its image's tangent is taken from the same side of a knot as its own.
    gp_Vec2d VelocityAt(double onImage, const gp_Vec& curveTangent) const
    {
        gp_Pnt2d onPCurve;
        gp_Vec2d pcurveTangent;
        myPCurve->D1(onImage, onPCurve, pcurveTangent);
        gp_Pnt point;
        gp_Vec uTangent;
        gp_Vec vTangent;
        myImage.GetSurface()->D1(onPCurve.X(), onPCurve.Y(), point, uTangent, vTangent);
        const gp_Vec tangent = uTangent * pcurveTangent.X() + vTangent * pcurveTangent.Y();
        const double speed = std::max(tangent.SquareMagnitude(), Precision::SquareConfusion());
        return pcurveTangent * (curveTangent.Dot(tangent) / speed);
    }

    //! The point of the cubic Hermite piece between two feet at \a share of its length.
    static gp_Pnt2d Hermite(const Foot& start, const Foot& end, double share)
    {
        const double length = end.myParameter - start.myParameter;
        const double rest = 1 - share;
        return gp_Pnt2d(start.myPoint.XY() * (rest * rest * (1 + 2 * share)) +
                        start.myLeaving.XY() * (length * share * rest * rest) +
                        end.myPoint.XY() * (share * share * (1 + 2 * rest)) -
                        end.myArriving.XY() * (length * share * share * rest));
    }

    //! Adds the feet between \a start and \a end that the error asks for, splitting the piece where it strays most.
    void Refine(const Foot& start, const Foot& end, std::vector<Foot>& feet)
    {
        const double length = end.myParameter - start.myParameter;
        if (length <= ShortestShare * (myLast - myFirst))
            return;
        std::optional<Foot> split;
        double largestExcess = 0;
        for (const double share : CheckedShares) {
            const double parameter = start.myParameter + share * length;
            const Foot foot = FootAt(parameter, start.myOnImage + share * (end.myOnImage - start.myOnImage));
            const gp_Pnt2d estimate = Hermite(start, end, share);
            const double error =
                myImage.GetSurface()->Value(estimate.X(), estimate.Y()).Distance(myCurve.Value(parameter));
            const double excess = error - (myTolerance + 1.5 * foot.myGap);
            if (excess > largestExcess) {
                split = foot;
                largestExcess = excess;
            }
        }
        if (!split)
            return;
        Refine(start, *split, feet);
        feet.push_back(*split);
        Refine(*split, end, feet);
    }

    //! Whether the cubic Hermite piece between two feet runs back along its chord somewhere, and so folds the pcurve.
    //! Where the image stops short of the curve, the feet beyond its end gather there while their velocities still
    //! follow the curve. A piece whose velocities along the chord are between none and three times the chord's own
    //! runs steadily forward.
    static bool TurnsBack(const Foot& start, const Foot& end)
    {
        constexpr double SteepestVelocity = 3;
        const gp_Vec2d chord(start.myPoint, end.myPoint);
        const double squaredChord = chord.SquareMagnitude();
        if (squaredChord < Precision::SquarePConfusion())
            return true;
        const double length = end.myParameter - start.myParameter;
        const double leaving = length * start.myLeaving.Dot(chord) / squaredChord;
        const double arriving = length * end.myArriving.Dot(chord) / squaredChord;
        return leaving < 0 || arriving < 0 || leaving > SteepestVelocity || arriving > SteepestVelocity;
    }

    //! Cubic Hermite pieces as one B-spline.
    static Handle(Geom2d_BSplineCurve) Join(const std::vector<Foot>& feet)
    {
        const int pieces = static_cast<int>(feet.size()) - 1;
        TColgp_Array1OfPnt2d poles(1, 3 * pieces + 1);
        TColStd_Array1OfReal knots(1, pieces + 1);
        TColStd_Array1OfInteger multiplicities(1, pieces + 1);
        for (int index = 0; index <= pieces; ++index) {
            knots(index + 1) = feet[index].myParameter;
            multiplicities(index + 1) = index == 0 || index == pieces ? 4 : 3;
            poles(3 * index + 1) = feet[index].myPoint;
        }
        for (int index = 0; index < pieces; ++index) {
            const double third = (feet[index + 1].myParameter - feet[index].myParameter) / 3;
            poles(3 * index + 2) = feet[index].myPoint.Translated(feet[index].myLeaving * third);
            poles(3 * index + 3) = feet[index + 1].myPoint.Translated(-feet[index + 1].myArriving * third);
        }
        return new Geom2d_BSplineCurve(poles, knots, multiplicities, 3);
    }

    Handle(Geom2d_Curve) myPCurve;
    Adaptor3d_CurveOnSurface myImage;
    const Geom_Curve& myCurve;
    double myTolerance;
    double myFirst;
    double myLast;
};

//! The largest distance at equal parameters in [first, last] between two lines, which lies at an end since the
//! distance is convex, or a bound of it between two circles, whose difference at t is A + B cos t + C sin t, at most
//! |A| + sqrt(|B|^2 + |C|^2) long. Infinite for other curves.
double GapBound(const Geom_Curve& image, const Geom_Curve& curve, double first, double last)
{
    const auto* imageLine = dynamic_cast<const Geom_Line*>(&image);
    const auto* line = dynamic_cast<const Geom_Line*>(&curve);
    if (imageLine && line)
        return std::max(image.Value(first).Distance(curve.Value(first)), image.Value(last).Distance(curve.Value(last)));
    const auto* imageCircle = dynamic_cast<const Geom_Circle*>(&image);
    const auto* circle = dynamic_cast<const Geom_Circle*>(&curve);
    if (!imageCircle || !circle)
        return Precision::Infinite();
    const gp_Ax2& imageFrame = imageCircle->Position();
    const gp_Ax2& frame = circle->Position();
    const gp_XYZ alongX =
        imageCircle->Radius() * imageFrame.XDirection().XYZ() - circle->Radius() * frame.XDirection().XYZ();
    const gp_XYZ alongY =
        imageCircle->Radius() * imageFrame.YDirection().XYZ() - circle->Radius() * frame.YDirection().XYZ();
    return imageFrame.Location().Distance(frame.Location()) +
           std::sqrt(alongX.SquareModulus() + alongY.SquareModulus());
}

//! A bound of the largest distance at equal parameters in [first, last] between the image of \a pcurve on \a surface
//! and \a curve, where both are lines or both circles and the image is known exactly; infinite elsewhere.
double GapBound(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface, const Geom_Curve& curve,
                double first, double last)
{
    const auto* trimmed = dynamic_cast<const Geom_TrimmedCurve*>(&curve);
    const Handle(Geom_Curve) image = LiftExactly(Untrimmed<Geom2d_TrimmedCurve>(pcurve), surface);
    return image ? GapBound(*image, trimmed ? *trimmed->BasisCurve() : curve, first, last) : Precision::Infinite();
}

//! A later pcurve at the range of the first, resampled if it strays farther than \a tolerance from the curve in space.
Handle(Geom2d_Curve) FitToEdge(const TopoDS_Edge& edge, const Handle(Geom2d_Curve)& pcurve,
                               const Handle(Geom_Surface)& surface, double tolerance)
{
    double first = 0;
    double last = 0;
    BRep_Tool::Range(edge, first, last);
    Handle(Geom2d_Curve) ranged = pcurve;
    if (std::abs(pcurve->FirstParameter() - first) > Precision::PConfusion() ||
        std::abs(pcurve->LastParameter() - last) > Precision::PConfusion()) {
        GeomLib::SameRange(Precision::PConfusion(), pcurve, pcurve->FirstParameter(), pcurve->LastParameter(), first,
                           last, ranged);
        if (!ranged)
            return pcurve;
        if (!ranged->IsKind(STANDARD_TYPE(Geom2d_TrimmedCurve)))
            ranged = new Geom2d_TrimmedCurve(ranged, first, last);
    }

    const Handle(Geom_Curve) curve = CurveOf(edge);
    if (!curve)
        return ranged;
    if (GapBound(ranged, surface, *curve, first, last) <= tolerance)
        return ranged;
    const Adaptor3d_CurveOnSurface image(new Geom2dAdaptor_Curve(ranged), new GeomAdaptor_Surface(surface));
    if (LargestGap(image, *curve, first, last) <= tolerance)
        return ranged;
    const Handle(Geom2d_Curve) resampled = PCurveResampler(ranged, surface, *curve, tolerance).Resample();
    return resampled ? resampled : ranged;
}

//! Where an edge is sampled before it is marked same-parameter, as shares of its range: the 23 equal steps' ends at
//! which BRepCheck_Analyzer measures it, and the middles of 32 equal steps, none of which is among those.
constexpr std::array<double, 55> CertifyingShares()
{
    constexpr int AnalyzerSteps = 22;
    constexpr int MiddleSteps = 32;
    std::array<double, 55> shares{};
    for (int index = 0; index <= AnalyzerSteps; ++index)
        shares[index] = static_cast<double>(index) / AnalyzerSteps;
    for (int index = 0; index < MiddleSteps; ++index)
        shares[AnalyzerSteps + 1 + index] = (index + 0.5) / MiddleSteps;
    return shares;
}

//! The largest distance between the image of \a pcurve on \a surface and \a curve at equal parameters, at the
//! certifying shares of [first, last].
double CertifiedGap(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface, const Geom_Curve& curve,
                    double first, double last)
{
    const Adaptor3d_CurveOnSurface image(new Geom2dAdaptor_Curve(pcurve), new GeomAdaptor_Surface(surface));
    double largest = 0;
    for (const double share : CertifyingShares()) {
        const double parameter = first + (last - first) * share;
        largest = std::max(largest, image.Value(parameter).Distance(curve.Value(parameter)));
    }
    return largest;
}

//! The largest distance from \a curve to the nearest point of the image of \a pcurve on \a surface, at the certifying
//! shares of [first, last]: what no new parameter of the pcurve narrows.
double NearestGap(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface, const Geom_Curve& curve,
                  double first, double last)
{
    const PCurveResampler resampler(new Geom2d_TrimmedCurve(pcurve, first, last), surface, curve, 0.0);
    double largest = 0;
    for (const double share : CertifyingShares())
        largest = std::max(largest, resampler.NearestGapAt(first + (last - first) * share));
    return largest;
}

using GapMeasure = double (*)(const Handle(Geom2d_Curve)&, const Handle(Geom_Surface)&, const Geom_Curve&, double,
                              double);

//! The largest gap by \a measure between the edge's curve in space and the images of its pcurves; nothing where the
//! edge has no curve in space, is placed, or has a pcurve over another range.
std::optional<double> LargestPCurveGap(const TopoDS_Edge& edge, GapMeasure measure)
{
    double first = 0;
    double last = 0;
    const Handle(Geom_Curve) curve = CurveOf(edge, first, last);
    if (!curve || !edge.Location().IsIdentity())
        return std::nullopt;
    double largest = 0;
    for (const Handle(BRep_CurveRepresentation)& representation :
         Handle(BRep_TEdge)::DownCast(edge.TShape())->Curves()) {
        const auto onSurface = Handle(BRep_GCurve)::DownCast(representation);
        if (!representation->IsCurveOnSurface())
            continue;
        if (!representation->Location().IsIdentity() ||
            std::abs(onSurface->First() - first) > Precision::PConfusion() ||
            std::abs(onSurface->Last() - last) > Precision::PConfusion())
            return std::nullopt;
        largest = std::max(largest, measure(representation->PCurve(), representation->Surface(), *curve, first, last));
        if (representation->IsCurveOnClosedSurface())
            largest =
                std::max(largest, measure(representation->PCurve2(), representation->Surface(), *curve, first, last));
    }
    return largest;
}

//! Marks \a edge same-parameter where its pcurves stay within \a tolerance of its curve in space, or where their gap
//! is the document's own, about as wide at equal parameters as at the nearest points, so that BRepLib::SameParameter
//! passes it by, and widens its tolerance to just beyond the gap. No new parameter narrows a stored gap, and the
//! approximation of one widens it. A tolerance narrowed below what the edge was made with sends many more bodies to the
//! repair.
void CertifySameParameter(const TopoDS_Edge& edge, double tolerance)
{
    const std::optional<double> bound = LargestPCurveGap(edge, GapBound);
    if (!bound)
        return;
    // Within the edge's tolerance no sample could widen it.
    const std::optional<double> gap =
        *bound <= std::min(tolerance, BRep_Tool::Tolerance(edge)) ? bound : LargestPCurveGap(edge, CertifiedGap);
    if (!gap)
        return;
    if (*gap > tolerance) {
        const std::optional<double> nearestGap = LargestPCurveGap(edge, NearestGap);
        if (!nearestGap || *gap > StoredGapShare * *nearestGap)
            return;
    }
    Handle(BRep_TEdge)::DownCast(edge.TShape())
        ->Tolerance(std::max(*gap * WidenedGapMargin, BRep_Tool::Tolerance(edge)));
    const BRep_Builder builder;
    builder.SameRange(edge, true);
    builder.SameParameter(edge, true);
}

struct Interval
{
    double myLow = 0;
    double myHigh = 0;
};

//! Whether \a range lies near \a domain, that of one parameter of a surface.
bool IsNearDomain(const Interval& range, const Interval& domain, std::optional<double> period)
{
    if (Precision::IsInfinite(domain.myLow) || Precision::IsInfinite(domain.myHigh))
        return true;
    const double reach = period ? MostPeriodsOutside * *period : MostExtentsOutside * (domain.myHigh - domain.myLow);
    return range.myLow >= domain.myLow - reach && range.myHigh <= domain.myHigh + reach;
}

//! The range of a pcurve that has been brought to the edge's. A periodic curve trimmed to that range keeps its
//! parameters within its first period, where they may lie a whole number of periods away from the edge's, at the same
//! points of its basis.
Interval RangeOf(const Handle(Geom2d_Curve)& fitted, const TopoDS_Edge& edge)
{
    double first = 0;
    double last = 0;
    BRep_Tool::Range(edge, first, last);
    const Interval own{fitted->FirstParameter(), fitted->LastParameter()};
    const Handle(Geom2d_Curve) basis = Untrimmed<Geom2d_TrimmedCurve>(fitted);
    if (!basis->IsPeriodic())
        return own;
    const double shift = std::round((first - own.myLow) / basis->Period()) * basis->Period();
    if (std::abs(own.myLow + shift - first) > Precision::PConfusion() ||
        std::abs(own.myHigh + shift - last) > Precision::PConfusion())
        return own;
    return {first, last};
}

} // namespace

Handle(Geom_Surface) CopySurface(const Handle(Geom_Surface)& surface)
{
    return Handle(Geom_Surface)::DownCast(surface->Copy());
}

bool HasCurve(const TopoDS_Edge& edge)
{
    return !CurveOf(edge).IsNull();
}

void AddPCurve(const TopoDS_Edge& edge, const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface,
               double tolerance)
{
    const BRep_Builder builder;
    if (HasPCurve(edge)) {
        const Handle(Geom2d_Curve) fitted = FitToEdge(edge, pcurve, surface, tolerance);
        const Interval range = RangeOf(fitted, edge);
        builder.UpdateEdge(edge, Untrimmed<Geom2d_TrimmedCurve>(fitted), surface, {}, 0.0);
        builder.Range(edge, surface, {}, range.myLow, range.myHigh);
        builder.SameParameter(edge, false);
        CertifySameParameter(edge, tolerance);
        return;
    }

    const Handle(Geom2d_Curve) basis = Untrimmed<Geom2d_TrimmedCurve>(pcurve);
    const double first = pcurve->FirstParameter();
    const double last = pcurve->LastParameter();
    builder.UpdateEdge(edge, basis, surface, {}, 0.0);
    builder.Range(edge, surface, {}, first, last);
    builder.SameRange(edge, false);
    builder.SameParameter(edge, false);
    if (HasCurve(edge))
        return;
    const Handle(Geom_Curve) image = LiftExactly(basis, surface);
    if (image && Covers(*image, first, last)) {
        builder.UpdateEdge(edge, image, 0.0);
        builder.Range(edge, first, last, true);
        builder.SameRange(edge, true);
        builder.SameParameter(edge, true);
    }
}

Handle(Geom_Curve) MakeCurve(const Handle(Geom2d_Curve)& pcurve, const Handle(Geom_Surface)& surface, double tolerance)
{
    if (surface->IsKind(STANDARD_TYPE(Geom_Plane)))
        return LiftExactly(pcurve, surface);

    const double first = pcurve->FirstParameter();
    const double last = pcurve->LastParameter();
    if (Precision::IsInfinite(first) || Precision::IsInfinite(last))
        return nullptr;

    Adaptor3d_CurveOnSurface image(new Geom2dAdaptor_Curve(pcurve), new GeomAdaptor_Surface(surface));
    Handle(Geom_Curve) curve;
    double largestDeviation = 0;
    double meanDeviation = 0;
    GeomLib::BuildCurve3d(tolerance, image, first, last, curve, largestDeviation, meanDeviation);
    return curve;
}

bool IsNearDomain(const Handle(Geom2d_Curve)& pcurve, const Geom_Surface& surface)
{
    const double first = pcurve->FirstParameter();
    const double last = pcurve->LastParameter();
    if (Precision::IsInfinite(first) || Precision::IsInfinite(last))
        return false;
    Bnd_Box2d box;
    BndLib_Add2dCurve::Add(pcurve, first, last, 0.0, box);
    Interval u;
    Interval v;
    box.Get(u.myLow, v.myLow, u.myHigh, v.myHigh);
    Interval uDomain;
    Interval vDomain;
    surface.Bounds(uDomain.myLow, uDomain.myHigh, vDomain.myLow, vDomain.myHigh);
    const auto uPeriod = surface.IsUPeriodic() ? std::optional(surface.UPeriod()) : std::nullopt;
    const auto vPeriod = surface.IsVPeriodic() ? std::optional(surface.VPeriod()) : std::nullopt;
    return IsNearDomain(u, uDomain, uPeriod) && IsNearDomain(v, vDomain, vPeriod);
}

} // namespace tovan::Algo_Face
