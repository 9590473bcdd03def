// Memory for the direct solve's arrays of one value per cell: from 1 MiB on in whole huge
// pages, where the system grants them on request.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace dachvis {

// A solve touches each of its arrays from one end to the other at once; at 499 x 499 first
// touching some 50 MB in pages of 4 KiB took longer than the solving.
template <class T> struct GrossSpeicher
{
    using value_type = T;
    static constexpr std::size_t Seite = std::size_t(1) << 21;
    static constexpr std::size_t Schwelle = std::size_t(1) << 20;

    GrossSpeicher() = default;
    template <class U> GrossSpeicher(const GrossSpeicher<U>&) noexcept { }

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < Schwelle)
            return std::allocator<T> {}.allocate(n);
        const std::size_t rund = (bytes + Seite - 1) / Seite * Seite;
        void* p = ::operator new(rund, std::align_val_t(Seite));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only advice: without it, or refused, the pages are the usual ones.
        madvise(p, rund, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n * sizeof(T) < Schwelle) {
            std::allocator<T> {}.deallocate(p, n);
            return;
        }
        ::operator delete(p, std::align_val_t(Seite));
    }

    template <class U> bool operator==(const GrossSpeicher<U>&) const noexcept
    {
        return true;
    }
};

template <class T> using Feld = std::vector<T, GrossSpeicher<T>>;

} // namespace dachvis
