// Self-voicing in the browser for browser_speech.cpp, through the browser's
// own speech synthesis (the Web Speech API). Each line to say is an
// utterance, numbered upwards, that cuts off the one before; the newest that
// has ended or been cut off is kept, so that the game can tell whether its
// line is still being said. A voice of the line's language is chosen where
// the browser has one, a voice on this device before one over the network.
// Where the browser has no speech synthesis, or fails to speak for want of a
// voice, it says so once on the error stream and stays silent.
//
// (The object's functions are written `name: function`, not as methods:
// emscripten copies each into velune.js as `name:` and its source text.)
mergeInto(LibraryManager.library, {
  $veluneSpeech: {
    said: 0,
    over: 0,
    // The utterance being said: the browser forgets to tell the end of one
    // that nothing holds.
    current: null,
    voices: [],
    started: false,
    silent: false,

    // On the first line to say, so that a page whose player never turns
    // self-voicing on never wakes the browser's speech.
    start: function() {
      this.started = true;
      if (typeof speechSynthesis === 'undefined' || typeof SpeechSynthesisUtterance === 'undefined') {
        this.fallSilent('this browser has no speech synthesis');
        return;
      }
      // Some browsers list their voices only after a while.
      speechSynthesis.addEventListener('voiceschanged', () => {
        this.voices = speechSynthesis.getVoices();
      });
      this.voices = speechSynthesis.getVoices();
    },

    fallSilent: function(reason) {
      this.silent = true;
      err('velune: no speech service (' + reason + '); self-voicing stays silent');
    },

    voiceFor: function(language) {
      // Browsers write a tag as en-GB, en_GB or en-gb.
      const tag = (voice) => voice.lang.replace('_', '-').toLowerCase();
      const wanted = this.voices.filter((voice) => tag(voice) === language.toLowerCase());
      return wanted.find((voice) => voice.localService) || wanted[0] || null;
    },

    say: function(text, language) {
      if (!this.started) {
        this.start();
      }
      if (this.silent) {
        return 0;
      }
      if (this.current) {
        speechSynthesis.cancel();
        // Chromium on Linux (through speech-dispatcher) drops the utterance
        // spoken straight after a cancel: an empty one, over at once, takes
        // its place.
        speechSynthesis.speak(new SpeechSynthesisUtterance(''));
      }
      const utterance = new SpeechSynthesisUtterance(text);
      utterance.lang = language;
      const voice = this.voiceFor(language);
      if (voice) {
        utterance.voice = voice;
      }
      const number = ++this.said;
      const over = (event) => {
        this.over = Math.max(this.over, number);
        if (this.current === utterance) {
          this.current = null;
        }
        // A line cut off is 'interrupted' or 'canceled'; these say the
        // browser could not speak it at all.
        const unspeakable = ['synthesis-unavailable', 'synthesis-failed', 'voice-unavailable'];
        if (event.type === 'error' && unspeakable.includes(event.error) && !this.silent &&
            speechSynthesis.getVoices().length === 0) {
          this.fallSilent('this browser has no voice');
        }
      };
      utterance.addEventListener('end', over);
      utterance.addEventListener('error', over);
      this.current = utterance;
      speechSynthesis.speak(utterance);
      return number;
    },

    stop: function() {
      if (this.started && !this.silent) {
        speechSynthesis.cancel();
      }
    },
  },

  velune_speech_say__deps: ['$veluneSpeech'],
  velune_speech_say: function(text, language) {
    return veluneSpeech.say(UTF8ToString(text), UTF8ToString(language));
  },

  velune_speech_stop__deps: ['$veluneSpeech'],
  velune_speech_stop: function() {
    veluneSpeech.stop();
  },

  velune_speech_last_over__deps: ['$veluneSpeech'],
  velune_speech_last_over: function() {
    return veluneSpeech.over;
  },
});
