#pragma once

namespace mirelka {

// How many pitches the closeness tone has, from far (1) to near.
inline constexpr int closenessSteps = 12;

// How near the two sides are at a point off the curve, as a step of the
// closeness tone: 0 inside the curve's band, where the chime plays instead,
// else from 1 (far) to closenessSteps (within one tolerance of the band).
// Each step nearer halves the distance beyond the band, counted in the
// curve's own tolerance, so curves of any tolerance sound alike. For the
// roses the nearer of ±L counts.
int ClosenessStep(int index, double L, double R);

}  // namespace mirelka
