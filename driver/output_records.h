// Writing the result records of "output.txt" and the done record on standard output.
#pragma once

#include "driver/data_file.h"

namespace quivane {

// Appends the field of V and a line feed to RESULT_FILE (statement LINE). The first record
// cuts the file to zero length; when the file held data at its opening, that record is
// handed over at once and the file cut after it, so that no old bytes follow it.
void write_result_record(data_file& result_file, double v, int line);

// "done" and a line feed on standard output.
void write_done_record();

}  // namespace quivane
