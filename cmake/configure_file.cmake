# Run as a build step (cmake -P): copies INPUT to OUTPUT with @VARIABLE@
# references replaced, for files that must carry the version.
#   cmake -DINPUT=in -DOUTPUT=out -DVELMORA_VERSION=1.2.3 -P configure_file.cmake
configure_file(${INPUT} ${OUTPUT} @ONLY)
