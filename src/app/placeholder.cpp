// The main form's control model and session control live in this library.
namespace vantorra {}
