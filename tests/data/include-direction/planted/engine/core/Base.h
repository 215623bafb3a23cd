/*
 * Gives its includers an empty type without pulling in further headers.
 */
#pragma once

struct Base {};
