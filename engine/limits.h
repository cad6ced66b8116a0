// The ranges the windows accept, which plexa-batch and the explorer check
// too, so that every command computes exactly (degree times denominator and
// the orbit arithmetic stay far inside 64 bits).
#ifndef PLEXAS_ENGINE_LIMITS_H
#define PLEXAS_ENGINE_LIMITS_H

// Numerators and denominators of angles typed in (New 2, New 3, Extra Plexa).
constexpr long kMaxAngleTerm = 6666666;
// The degree of New 2.
constexpr long kMinDegree = 2;
constexpr long kMaxDegree = 1000;
// "N lifts:" of Set Parameters.
constexpr int kMinNlifts = 1;
constexpr int kMaxNlifts = 100;
// Lift counts plexa-batch takes (--lifts, --ray-lifts).
constexpr long kMaxLiftCount = 1000000;
// "Julia Depth:" of Set Parameters.
constexpr double kMinJuliaDepth = 1.0;
constexpr double kMaxJuliaDepth = 1e10;
// The main canvas mapping of Set Parameters: scale in pixels per unit, the
// origin's pixel.
constexpr int kMinScale = 1;
constexpr int kMaxScale = 2000;
constexpr int kMaxCenterPixel = 1000;
// The explorer's iteration limit; its orbit buffers hold kMaxIterations + 1.
constexpr int kMinIterations = 10;
constexpr int kMaxIterations = 1000000;
// The explorer's view: centre coordinates within +-kMaxViewExtent and a
// half-side in (0, kMaxViewExtent], so that the view's edges and pixel steps
// are finite numbers (a half-side of 1e308 would make them infinite and the
// picture one of NaNs), while every view of the two sets fits easily.
constexpr double kMaxViewExtent = 1e6;

#endif
