// SPDX-License-Identifier: MIT
#include "calc/option_inputs.h"

namespace calc {

// Each input has one row. `--decimals` has an empty column, so it is set only on the command line.
const std::array<OptionInput, 10> kOptionInputs = {{
    {"confidence", "--confidence", &ReadConfidence},
    {"round", "--round", &ReadRounding},
    {"response_rate", "--response-rate", &ReadResponseRate},
    {"error", "--error", &ReadErrorKind},
    {"method", "--method", &ReadMethod},
    {"icc", "--icc", &ReadIcc},
    {"cluster_size", "--cluster-size", &ReadClusterSize},
    {"cluster_cv", "--cluster-cv", &ReadClusterCv},
    {"clusters", "--clusters", &ReadClusters},
    {"", "--decimals", &ReadDecimals},
}};

}  // namespace calc
