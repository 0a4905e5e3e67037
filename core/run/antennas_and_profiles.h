#pragma once
// The numbers by which a run names its antenna and its density profile, the same in both engines and
// the window: `ant`, the item index of the window's antenna list, and `profile`, the kind of the
// density-profile page shown.

namespace orbek::run {

//! The antenna types `ant`, in the order of the window's list.
enum AntennaType : int {
  ONE_LOOP = 0,            //!< "1 Loop (m=0)"
  TWO_LOOPS_SAME = 1,      //!< "2 Loop++ (m=0)": two loops at z = +-LA/2, currents in the same sense
  TWO_LOOPS_OPPOSITE = 2,  //!< "2 Loop-+ (m=0)": the currents in opposite senses
  NAGOYA_III = 3,          //!< "Nagoya III (m odd)", the first of the antennas for odd m
  BOSWELL = 4,             //!< "Boswell (m odd)": Nt is the angle one gap subtends [degrees]
  HALF_HELIX = 5,          //!< "Half Helix (m odd)"
  T_TURN_HELIX = 6,        //!< "t-turn Helix (m odd)": Nt turns
};

//! The number of antenna types; ant is one of 0 .. ANTENNA_TYPES - 1.
constexpr int ANTENNA_TYPES = 7;

//! The density profiles `profile`: the uniform one of the built-in engine, the two of the library.
enum ProfileKind : int {
  UNIFORM_DENSITY = 1,     //!< "Uniform Density"
  STFA_DENSITY = 2,        //!< "s, t, fa"
  POLYNOMIAL_DENSITY = 4,  //!< "Polynomial"
};

}  // namespace orbek::run
