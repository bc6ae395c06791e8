// placeholder, replaced by the application core
namespace app { int placeholder() { return 0; } }
