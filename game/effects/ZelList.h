// Doubly linked list of small values whose nodes come from a ZelAllocator.
#pragma once

#include "game/effects/ZelAllocator.h"

#include <type_traits>

template<typename T> struct ZelListNode {
    T mValue;
    ZelListNode* mNext;
    ZelListNode* mPrev;
};

// An untyped pointer to a node; null is the end of the list.
using ZelListIterator = void*;

template<typename T> class ZelList {
    static_assert(std::is_trivially_copyable_v<T>, "nodes are raw allocator memory");

public:
    using Node = ZelListNode<T>;

    Node* mHead = nullptr;
    Node* mTail = nullptr;
    int mSize = 0;
    ZelAllocator* mAllocator = nullptr; // not owned; the shared one of the node size when unset

    ZelList() = default;
    explicit ZelList(ZelAllocator* allocator)
        : mAllocator(allocator)
    {
    }
    ZelList(const ZelList&) = delete;
    ZelList& operator=(const ZelList&) = delete;
    ~ZelList() { RemoveAll(); }

    void SetAllocator(ZelAllocator* allocator) { mAllocator = allocator; }

    void AddTail(const T& value)
    {
        Node* node = NewNode(value);
        node->mPrev = mTail;
        if (mTail)
            mTail->mNext = node;
        else
            mHead = node;
        mTail = node;
        ++mSize;
    }

    void AddHead(const T& value)
    {
        Node* node = NewNode(value);
        node->mNext = mHead;
        if (mHead)
            mHead->mPrev = node;
        else
            mTail = node;
        mHead = node;
        ++mSize;
    }

    // The list must not be empty.
    T RemoveHead()
    {
        Node* node = mHead;
        mHead = node->mNext;
        if (mHead)
            mHead->mPrev = nullptr;
        else
            mTail = nullptr;
        T value = node->mValue;
        --mSize;
        FreeNode(node);
        return value;
    }

    // Returns the iterator of the node after the removed one.
    ZelListIterator RemoveAt(ZelListIterator iter)
    {
        Node* node = static_cast<Node*>(iter);
        Node* next = node->mNext;
        if (node->mPrev)
            node->mPrev->mNext = next;
        else
            mHead = next;
        if (next)
            next->mPrev = node->mPrev;
        else
            mTail = node->mPrev;
        --mSize;
        FreeNode(node);
        return next;
    }

    void RemoveAll()
    {
        for (Node* node = mHead; node != nullptr;) {
            Node* next = node->mNext;
            FreeNode(node);
            node = next;
        }
        mHead = mTail = nullptr;
        mSize = 0;
    }

    ZelListIterator Find(const T& value) const
    {
        for (Node* node = mHead; node != nullptr; node = node->mNext)
            if (node->mValue == value)
                return node;
        return nullptr;
    }

    ZelListIterator GetHeadIter() const { return mHead; }

    // The value of the node named, moving the iterator on to the following node.
    T& GetNextIter(ZelListIterator& iter) const
    {
        Node* node = static_cast<Node*>(iter);
        iter = node->mNext;
        return node->mValue;
    }

    T& GetHead() const { return mHead->mValue; }
    int GetSize() const { return mSize; }
    bool IsEmpty() const { return mSize == 0; }

private:
    Node* NewNode(const T& value)
    {
        if (mAllocator == nullptr)
            mAllocator = FindGlobalAllocator(sizeof(Node));
        Node* node = static_cast<Node*>(mAllocator->Alloc(sizeof(Node)));
        node->mValue = value;
        node->mNext = nullptr;
        node->mPrev = nullptr;
        return node;
    }

    void FreeNode(Node* node) { mAllocator->Free(node, sizeof(Node)); }
};
