// the sound library
