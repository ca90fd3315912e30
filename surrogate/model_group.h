// The models over one table of distinct values, in the order they are called. Their values
// are formed sixteen models at a time (lane_outputs), by the first of them to be called:
// the others find their values ready while the input stays the same bit for bit. The models
// of an ordered selection of the table's rows belong to the table's group: those of one
// selection form passes of sixteen over its rows, and what each selection leaves over joins
// passes over all the table's rows.
#pragma once

namespace quivane {

struct surrogate_parameters;

struct model_group {
  const surrogate_parameters* const* member;  // call order; all over one table of distinct values
  int count;
};

// The place of DATA in GROUP, or -1.
int group_member(const model_group& group, const surrogate_parameters& data);

// The value of member MEMBER of GROUP at XIN (D values), from the calling thread's storage:
// formed with its pass unless it is there for this input bit for bit. nullptr where the
// pass cannot be formed together (members of another table or exponent, more members,
// inputs or rows than the storage holds, a table without a distance cache): the model then
// forms its value alone.
const double* group_output(const model_group& group, int member, const double* xin, int d);

}  // namespace quivane
