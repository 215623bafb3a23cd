/*
 * Ends the include chain with an empty struct; it includes nothing.
 */
#pragma once

struct Track {};
