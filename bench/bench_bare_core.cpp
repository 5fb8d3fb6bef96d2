// The least a program linked with this Qt Core costs to start: it loads
// Qt Core and the libraries it needs, makes one string and ends. The
// reference line of "print-cli".

#include <QString>

int main(int argc, char **argv)
{
    return argc > 1 && QString::fromUtf8(argv[1]).isEmpty() ? 1 : 0;
}
