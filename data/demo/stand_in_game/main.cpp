// Stands in for the game: writes the arguments it was started with, one per
// line, to "game_arguments.txt" in its working directory, and ends.
#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    std::ofstream out("game_arguments.txt", std::ios::binary | std::ios::trunc);
    for (int i = 1; i < argc; ++i)
        out << argv[i] << '\n';
    std::cout << "Game stand-in started with " << (argc - 1) << " arguments\n";
    return out ? 0 : 1;
}
