"""Velune's picture generators: every SVG under assets/art is written by this
package (run tools/make-art), from one palette (`palette`) through one SVG
writer (`svg`)."""
