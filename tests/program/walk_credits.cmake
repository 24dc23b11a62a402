# The credits walk's replay: the movie's pictures change as it plays, the text follows it with
# the replay button. Then the same player on a bundle whose movie file is damaged:
# the text at once, with its main-menu button.
expect_shots("${shots}" movie_early movie_late text)
expect_shots_differ("${shots}" movie_early movie_late "the movie did not play on")
# Dawn in the movie's early picture and day in its late one, over the dozi; then the credits'
# two buttons where the movie was, the main-menu button a slate stone.
expect_pixels(walk/movie_early.png 240 10 "37 56 104" 240 300 "42 147 42")
expect_pixels(walk/movie_late.png 240 10 "98 159 235" 240 300 "45 147 42")
expect_pixels(walk/text.png 20 290 "148 95 43" 340 290 "37 40 42" 240 10 "0 0 0")
# The movie's tune reached the run's memory sound device all the while its pictures showed (four
# seconds, 120 pictures), at the music's volume (0.85 of its own peak of 0.5).
string(REGEX MATCH "movie: ([0-9]+) pictures shown, its sound played for ([0-9.]+) s \\(peak ([0-9.]+)\\)"
       heard "${walk_log}")
if(NOT heard)
  message(FATAL_ERROR "the movie's sound was not played:\n${walk_log}")
endif()
set(pictures "${CMAKE_MATCH_1}")
set(sound "${CMAKE_MATCH_2}")
set(peak "${CMAKE_MATCH_3}")
if(NOT pictures EQUAL 120 OR sound LESS 3.95 OR sound GREATER 4.05 OR peak LESS 0.35
   OR peak GREATER 0.5)
  message(FATAL_ERROR "the movie showed ${pictures} pictures to ${sound} s of its sound, peak ${peak}")
endif()

set(BUNDLE_GOOD "${BUNDLE}")
set(damaged "${WORK_DIR}/bundle_damaged")
file(REMOVE_RECURSE "${damaged}")
file(MAKE_DIRECTORY "${damaged}/video")
file(GLOB entries RELATIVE "${BUNDLE}" "${BUNDLE}/*")
foreach(entry IN LISTS entries)
  if(NOT entry STREQUAL "video")
    file(CREATE_LINK "${BUNDLE}/${entry}" "${damaged}/${entry}" SYMBOLIC)
  endif()
endforeach()
file(WRITE "${damaged}/video/credits.mp4" "this is no movie\n")
set(BUNDLE "${damaged}")
set(EXPECTED_WARNING "movie: cannot play it")
get_filename_component(plans "${PLAN}" DIRECTORY)
autoplay_run(damaged "${plans}/walk_credits_damaged.plan" PROFILE ${profile})
expect_shots("${WORK_DIR}/damaged" text_at_once)
expect_pixels(damaged/text_at_once.png 340 290 "37 40 42" 240 10 "0 0 0")
if(NOT damaged_log MATCHES "movie: cannot play it")
  message(FATAL_ERROR "the damaged movie was not reported:\n${damaged_log}")
endif()

# Where FFmpeg's libraries are missing, the movie is skipped as the damaged one is.
set(BUNDLE "${BUNDLE_GOOD}")
set(ENV{KOVA_MOVIE_LIBRARY_DIR} "${WORK_DIR}/no_movie_libraries")
autoplay_run(unloaded "${plans}/walk_credits_damaged.plan" PROFILE ${profile})
unset(ENV{KOVA_MOVIE_LIBRARY_DIR})
expect_shots("${WORK_DIR}/unloaded" text_at_once)
expect_pixels(unloaded/text_at_once.png 340 290 "37 40 42" 240 10 "0 0 0")
if(NOT unloaded_log MATCHES "movie: cannot play it: the movie libraries are missing")
  message(FATAL_ERROR "the missing movie libraries were not reported:\n${unloaded_log}")
endif()
