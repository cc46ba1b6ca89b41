# Replaces the build tree's corpus copy with the seeds: run with
# -DSOURCE=<seed folder> -DDESTINATION=<copy> -P copy_corpus.cmake.
if(NOT SOURCE OR NOT DESTINATION)
  message(FATAL_ERROR "copy_corpus.cmake needs -DSOURCE=... and -DDESTINATION=...")
endif()
file(REMOVE_RECURSE ${DESTINATION})
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION})
