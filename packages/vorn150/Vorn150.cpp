// Keeps the library non-empty while its units arrive.
namespace vorn150 {
int packageVersion() { return 1; }
}
