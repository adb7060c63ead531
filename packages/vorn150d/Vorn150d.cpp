// Keeps the library non-empty while its units arrive.
namespace vorn150d {
int packageVersion() { return 1; }
}
