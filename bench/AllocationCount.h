#pragma once
// Every operator new of the benchmark program so far (the count only grows).

long AllocationsSoFar();
