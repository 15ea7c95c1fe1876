// The row tree: display order over open, closed and invisible nodes, the
// counts, linking and destruction.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "folder_compare/list_node.h"

namespace {

// Names of destroyed nodes, appended in the order their destructors run. Each Tree clears it.
std::string destroyed;

// IsOpen requires visibility as well, so an invisible node never counts as open.
class TestNode : public CListNode {
public:
    explicit TestNode(char name, bool visible = true, bool open = true) : name(name), visible(visible), open(open) {}
    ~TestNode() override { destroyed += name; }
    bool IsVisible() const override { return visible; }
    bool IsOpen() const override { return open && visible; }

    char name;
    bool visible;
    bool open;
};

char Name(const CListNode* node)
{
    // Null prints as '-'.
    return node ? static_cast<const TestNode*>(node)->name : '-';
}

// A      top level
//   B
//     C
//   D    invisible
//     E
//   F
// G      closed
//   H
struct Tree {
    // Builds the pictured tree and then links g as a's next sibling, giving two top-level nodes.
    // Only a and g are held by unique_ptr; destroying a node destroys its children, so the plain
    // pointers are freed through them.
    Tree()
    {
        destroyed.clear();
        a->AppendChild(b);
        b->AppendChild(c);
        a->AppendChild(d);
        d->AppendChild(e);
        a->AppendChild(f);
        g->AppendChild(h);
        a->InsertAfter(g.get());
    }

    // Applies the given step from the starting node until it returns null, collecting each node's
    // name.
    std::string Walk(CListNode* (CListNode::*step)() const, CListNode* from) const
    {
        std::string names;
        for (CListNode* node = from; node; node = (node->*step)())
            names += Name(node);
        return names;
    }

    std::unique_ptr<TestNode> a = std::make_unique<TestNode>('A');
    TestNode* b = new TestNode('B');
    TestNode* c = new TestNode('C');
    TestNode* d = new TestNode('D', false);
    TestNode* e = new TestNode('E');
    TestNode* f = new TestNode('F');
    std::unique_ptr<TestNode> g = std::make_unique<TestNode>('G', true, false);
    TestNode* h = new TestNode('H');
};

}  // namespace

TEST(ListNode, ShownOrderSkipsInvisibleNodesAndClosedContents)
{
    Tree tree;
    // D is invisible, so it and its child E are skipped. G is closed, so H is skipped. In-order
    // walks below visit every node.
    EXPECT_EQ(tree.Walk(&CListNode::GetNextShown, tree.a.get()), "ABCFG");
    EXPECT_EQ(tree.Walk(&CListNode::GetPrevShown, tree.g.get()), "GFCBA");
    EXPECT_EQ(tree.Walk(&CListNode::GetNextInOrder, tree.a.get()), "ABCDEFGH");
    EXPECT_EQ(tree.Walk(&CListNode::GetPrevInOrder, tree.h), "HGFEDCBA");

    // Closing B drops C from the shown order in both directions.
    tree.b->open = false;
    EXPECT_EQ(tree.Walk(&CListNode::GetNextShown, tree.a.get()), "ABFG");
    EXPECT_EQ(tree.Walk(&CListNode::GetPrevShown, tree.g.get()), "GFBA");
}

TEST(ListNode, CountsFollowOpennessAndVisibility)
{
    Tree tree;
    // Child counts include the invisible D, while the visible count leaves it out: B and F make 2.
    EXPECT_EQ(tree.a->GetChildCount(), 3);
    EXPECT_EQ(tree.a->GetVisibleChildCount(), 2);
    EXPECT_EQ(tree.a->GetShownDescendantCount(), 3);  // B, C, F
    EXPECT_EQ(tree.g->GetChildCount(), 1);
    // A closed node shows no descendants but still has children.
    EXPECT_EQ(tree.g->GetShownDescendantCount(), 0);
    EXPECT_FALSE(tree.g->HasOpenChildren());
    EXPECT_TRUE(tree.g->HasChildren());
    EXPECT_EQ(Name(tree.a->GetLastVisibleChild()), 'F');

    // With F hidden, the last visible child falls back past the invisible D to B.
    tree.f->visible = false;
    EXPECT_EQ(Name(tree.a->GetLastVisibleChild()), 'B');
    EXPECT_EQ(tree.a->GetShownDescendantCount(), 2);

    EXPECT_TRUE(tree.c->IsDescendantOf(tree.a.get()));
    // A node is not its own descendant, and C lies under B, not under D.
    EXPECT_FALSE(tree.c->IsDescendantOf(tree.c));
    EXPECT_FALSE(tree.c->IsDescendantOf(tree.d));
}

TEST(ListNode, LinkingRefusesNodesThatAreLinkedAlready)
{
    Tree tree;
    TestNode loose('X');
    // Each refused call leaves the tree as it was, as the walk at the end confirms.
    EXPECT_FALSE(tree.a->InsertAfter(tree.c));        // has a parent
    EXPECT_FALSE(tree.b->AppendChild(tree.g.get()));  // a top-level sibling
    // Appending A under its own descendant would make a cycle.
    EXPECT_FALSE(tree.c->AppendChild(tree.a.get()));  // its own ancestor
    EXPECT_FALSE(tree.b->InsertFirstChild(tree.b));
    EXPECT_FALSE(tree.b->RemoveChild(&loose));
    EXPECT_EQ(tree.Walk(&CListNode::GetNextInOrder, tree.a.get()), "ABCDEFGH");
}

TEST(ListNode, RemovingAndInsertingKeepsTheChildChainRight)
{
    Tree tree;
    ASSERT_TRUE(tree.a->RemoveChild(tree.f));
    // Removing the last child moves the last-child link back to its previous sibling.
    EXPECT_EQ(tree.a->GetLastChild(), tree.d);
    ASSERT_TRUE(tree.a->InsertFirstChild(tree.f));
    EXPECT_EQ(tree.a->GetFirstChild(), tree.f);
    ASSERT_TRUE(tree.a->RemoveChild(tree.d));
    // Inserting D after B makes D B's next sibling, not its child. Because of that, D becomes a's
    // last child again.
    ASSERT_TRUE(tree.b->InsertAfter(tree.d));
    EXPECT_EQ(tree.Walk(&CListNode::GetNextInOrder, tree.a.get()), "AFBCDEGH");
    EXPECT_EQ(tree.a->GetLastChild(), tree.d);
    // The backward walk checks that the previous links were rewired as well as the next links.
    EXPECT_EQ(tree.Walk(&CListNode::GetPrevInOrder, tree.h), "HGEDCBFA");
}

TEST(ListNode, DestroyingANodeDestroysItsChildrenFirstToLast)
{
    Tree tree;
    tree.a.reset();
    // G and H are missing because g is still alive.
    EXPECT_EQ(destroyed, "ABCDEF");  // a node logs itself before its children go
}
