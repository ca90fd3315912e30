#include "surrogate/surrogate_model.h"

#include <gtest/gtest.h>

int main_placeholder();
TEST(SurrogateModel, Placeholder) { SUCCEED(); }
