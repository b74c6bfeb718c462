// Placeholder until the folder has classes of its own.
namespace { [[maybe_unused]] int placeholder_zonecomp; }
