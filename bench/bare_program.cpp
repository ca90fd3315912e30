// A program that starts and ends, built and linked as the program is: the cost of a start
// and an exit alone.
int main() { return 0; }
