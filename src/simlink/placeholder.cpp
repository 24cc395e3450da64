// The simulator link and the snapshot decoding live in this library.
namespace vantorra {}
