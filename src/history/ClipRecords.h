// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QList>
#include <iterator>
#include <memory>

// One history entry as the store hands it out: never changed once made, so a
// list of them can be copied by reference and read on another thread.
using ClipRecord = std::shared_ptr<const ClipItem>;

// A list of entries that reads like a list of ClipItem. Copying it shares the
// records, so a snapshot of 5,000 entries is one reference count, and moving
// an entry moves a pointer.
class ClipRecords
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = ClipItem;
        using difference_type = qsizetype;
        using pointer = const ClipItem*;
        using reference = const ClipItem&;

        const_iterator() = default;
        explicit const_iterator(QList<ClipRecord>::const_iterator at) : m_at(at) {}
        reference operator*() const { return **m_at; }
        pointer operator->() const { return m_at->get(); }
        reference operator[](difference_type n) const { return *m_at[n]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator& operator--()
        {
            --m_at;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(m_at--); }
        const_iterator& operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n)
        {
            m_at -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b)
        {
            return a.m_at - b.m_at;
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return (a - b) <=> 0; }

    private:
        QList<ClipRecord>::const_iterator m_at;
    };
    using iterator = const_iterator;
    using value_type = ClipItem;

    ClipRecords() = default;
    explicit ClipRecords(QList<ClipRecord> records) : m_records(std::move(records)) {}

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const ClipItem& operator[](qsizetype i) const { return *m_records[i]; }
    const ClipItem& at(qsizetype i) const { return *m_records.at(i); }
    const ClipItem& first() const { return *m_records.first(); }
    const ClipItem& last() const { return *m_records.last(); }
    const_iterator begin() const { return const_iterator(m_records.cbegin()); }
    const_iterator end() const { return const_iterator(m_records.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    const ClipRecord& record(qsizetype i) const { return m_records[i]; }
    const QList<ClipRecord>& records() const { return m_records; }
    QList<ClipRecord>& records() { return m_records; }

private:
    QList<ClipRecord> m_records;
};
