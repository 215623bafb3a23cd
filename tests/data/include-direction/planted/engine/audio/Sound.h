/*
 * Defines an empty struct and includes nothing, so it adds no dependency.
 */
#pragma once

struct Sound {};
