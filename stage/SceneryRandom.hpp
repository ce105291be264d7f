#pragma once
// The private random source of a stage's scenery (stage 2's trees, stage 4's clouds): a Mersenne
// twister mapped onto 0..65535. Boost's own types are kept on purpose: each draw is one engine call
// giving the top 16 bits of its 32-bit output, and other libraries map the engine's numbers onto
// the range differently, which would move every tree and cloud.
#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int.hpp>
#include <boost/random/variate_generator.hpp>

#include <cstdint>

using SceneryRandom = boost::variate_generator<boost::mt19937, boost::uniform_int<>>;

// A scenery source started afresh from `seed`.
inline SceneryRandom MakeSceneryRandom(std::uint32_t seed) {
    return SceneryRandom(boost::mt19937(seed), boost::uniform_int<>(0, 65535));
}
