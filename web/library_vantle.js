// JavaScript that the game's code calls (emscripten's --js-library).
mergeInto(LibraryManager.library, {
  // SDL2, built from its own sources rather than as emscripten's port, calls these helpers of
  // emscripten's library; a call to this function makes sure they are in the build.
  vantle_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  vantle_keep_sdl_helpers: function () {},
});
