// The simulator stand-in's server and flight model live in this library.
namespace vantorra::sim {}
