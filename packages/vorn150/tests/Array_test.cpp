/*
 * Checks the Array container through its public fields and methods: growth, deletion, assignment,
 * resizing and reads past the end. Capacity and length() are compared separately because del()
 * lets them drift apart. Each test builds its own arrays, so no state passes between them.
 */
#include "Array.h"

#include <QString>
#include <gtest/gtest.h>

TEST(Array, NewArrayReadsDefaultEverywhere)
{
    Array<int> a;
    a.defaultItem = 7;
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(a[-1], 7);
    a[5] = 9;   // writes through to the default
    EXPECT_EQ(a[3], 9);
}

TEST(Array, GrowsInStepsOfHundred)
{
    Array<int> a;
    int* p = a.add(1);
    EXPECT_EQ(*p, 1);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.length(), 100);
    EXPECT_EQ(a.capacity, 100);
    EXPECT_EQ(a.last, 0);
    for (int i = 1; i < 100; ++i)
        a.add(i + 1);
    EXPECT_EQ(a.count, 100);
    // Growth comes with the add that fills the storage: count 100 already shows length 200,
    // without waiting for a 101st item.
    EXPECT_EQ(a.length(), 200);
    EXPECT_EQ(a.last, 99);
    EXPECT_EQ(a[99], 100);
}

TEST(Array, DelClosesGapAndShrinksStorage)
{
    Array<QString> a;
    a.add("a");
    a.add("b");
    a.add("c");
    EXPECT_EQ(a.del(0), 2);
    EXPECT_EQ(a[0], "b");
    EXPECT_EQ(a[1], "c");
    EXPECT_EQ(a.length(), 2);
    EXPECT_EQ(a.capacity, 100);
    a.add("d");
    // Growth builds on capacity, not on the shortened length: 100 + 100 gives 200, where 2 + 100
    // would give 102.
    EXPECT_EQ(a.length(), 200);
    EXPECT_EQ(a[2], "d");
    // Out of range changes nothing.
    EXPECT_EQ(a.del(3), 3);
    EXPECT_EQ(a.del(-1), 3);
}

TEST(Array, AssignmentCopiesStorageIndependently)
{
    Array<int> src;
    for (int i = 0; i < 5; ++i)
        src.add(i);
    Array<int> dst;
    dst.step = 10;
    dst.defaultItem = -3;
    dst = src;
    EXPECT_EQ(dst.count, 5);
    EXPECT_EQ(dst.capacity, 100);
    EXPECT_EQ(dst.step, 10);
    // Index 7 lies within capacity 100 but past count 5, so it reads dst's own default, which the
    // assignment left alone.
    EXPECT_EQ(dst[7], -3);
    dst[1] = 42;
    EXPECT_EQ(src[1], 1);
}

TEST(Array, NestedArraysDeepCopy)
{
    Array<Array<int>> outer;
    Array<int> inner;
    inner.add(1);
    outer.add(inner);
    Array<Array<int>> copy;
    copy = outer;
    copy[0][0] = 5;
    EXPECT_EQ(outer[0][0], 1);
}

TEST(Array, ClearAndSetsize)
{
    Array<int> a;
    for (int i = 0; i < 5; ++i)
        a.add(i + 1);
    a.step = 3;
    a.setsize(2);
    EXPECT_EQ(a.count, 2);
    // setsize() takes the exact size asked for and does not round it up to step 3.
    EXPECT_EQ(a.capacity, 2);
    EXPECT_EQ(a[1], 2);
    a.setsize(4);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(a[3], 0);
    a.clear();
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.capacity, 0);
    EXPECT_EQ(a.length(), 0);
    EXPECT_EQ(a.step, 100);
}

TEST(Array, AddOfOwnElementWhileGrowing)
{
    Array<QString> a;
    for (int i = 0; i < 99; ++i)
        a.add(QString::number(i));
    a.add(a[0]);   // this add reallocates the storage
    EXPECT_EQ(a[99], "0");
}
