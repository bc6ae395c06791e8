/*
 * Checks the grid's rules as plain functions, without a view or a device: which jacks may be
 * joined, how a join becomes shunts and cable edits, what a row or column move previews and
 * encodes, what a drop does, and the texts of a block. Cells go in as arrays or as row and column
 * pairs; plans, decisions and strings come out and are compared, in several tests through a table
 * of cases.
 */
#include "grid/BlockInformationText.h"
#include "grid/BlockTitle.h"
#include "grid/CableRouting.h"
#include "grid/ConnectionPlan.h"
#include "grid/MoveRules.h"
#include <cstring>
#include <gtest/gtest.h>

namespace
{
using grid::CellRef;

// Cells are stored column by column, so (1, 2) is 1 + 2 x 6 = 13.
int Index(int row, int column)
{
    return row + column * grid::kRows;
}

// Writes an edit as from>to:action, where 1 joins and 2 parts two cells, so a whole plan compares
// as one string: 13>19:1 joins (1, 2) to (1, 3).
juce::String Entries(const juce::Array<device::CableEditEntry>& entries)
{
    juce::StringArray texts;
    for (const auto& entry : entries)
        texts.add(juce::String(entry.fromCell) + ">" + juce::String(entry.toCell) + ":" + juce::String(entry.action));
    return texts.joinIntoString(" ");
}
}

TEST(JackPairs, SameRowFarSideOrNeighbouringColumnOnly)
{
    // A partner must lie on the jack's open side, in the same row or in the neighbouring column.
    // From the output at (1, 2), (4, 3) works, but (4, 4) is two columns off and (1, 1) lies
    // behind. The result runs from output to input, so a selected input turns up as the to end.
    const struct
    {
        bool selectedIsInput;
        CellRef selected, clicked;
        bool valid;
        CellRef from, to;
    } cases[] = {
        { false, { 1, 2 }, { 1, 6 }, true, { 1, 2 }, { 1, 6 } },
        { false, { 1, 2 }, { 4, 3 }, true, { 1, 2 }, { 4, 3 } },
        { false, { 1, 2 }, { 4, 4 }, false, {}, {} },
        { false, { 1, 2 }, { 1, 1 }, false, {}, {} },
        { true, { 3, 5 }, { 3, 0 }, true, { 3, 0 }, { 3, 5 } },
        { true, { 3, 5 }, { 0, 4 }, true, { 0, 4 }, { 3, 5 } },
        { true, { 3, 5 }, { 0, 3 }, false, {}, {} },
    };
    for (const auto& c : cases)
    {
        const auto pair = grid::PairJacks(c.selectedIsInput, c.selected, c.clicked);
        EXPECT_EQ(pair.valid, c.valid) << c.clicked.row << "," << c.clicked.column;
        if (pair.valid && c.valid)
        {
            EXPECT_EQ(pair.from.row, c.from.row);
            EXPECT_EQ(pair.from.column, c.from.column);
            EXPECT_EQ(pair.to.row, c.to.row);
            EXPECT_EQ(pair.to.column, c.to.column);
        }
    }
}

TEST(ConnectionPlan, AJoinAcrossEmptyCellsBecomesAChainOfShunts)
{
    grid::GridCells cells {};
    cells[(size_t) Index(1, 2)].effectId = 58;
    cells[(size_t) Index(1, 6)].effectId = 62;
    cells[(size_t) Index(0, 0)].effectId = 0x400; // the first shunt id is taken
    const auto plan = grid::PlanConnection(cells, { 1, 2 }, { 1, 6 });
    ASSERT_TRUE(plan.sendable);
    EXPECT_FALSE(plan.shuntsExhausted);
    ASSERT_EQ(plan.inserts.size(), 3);
    // An insert packs the cell in the lower half and the effect id in the upper: cell 19 with
    // shunt 0x401, since 0x400 is in use. Three shunts fill columns 3 to 5, and four cables link
    // the five cells.
    EXPECT_EQ(plan.inserts[0], (juce::uint32) Index(1, 3) | (0x401u << 16));
    EXPECT_EQ(plan.inserts[1], (juce::uint32) Index(1, 4) | (0x402u << 16));
    EXPECT_EQ(plan.inserts[2], (juce::uint32) Index(1, 5) | (0x403u << 16));
    EXPECT_EQ(Entries(plan.entries), "13>19:1 19>25:1 25>31:1 31>37:1");
}

TEST(ConnectionPlan, NeighbouringColumnsGetShuntsForEmptyEnds)
{
    grid::GridCells cells {};
    cells[(size_t) Index(4, 3)].effectId = 70;
    const auto plan = grid::PlanConnection(cells, { 0, 2 }, { 4, 3 });
    ASSERT_TRUE(plan.sendable);
    ASSERT_EQ(plan.inserts.size(), 1);
    EXPECT_EQ(plan.inserts[0], (juce::uint32) Index(0, 2) | (0x400u << 16));
    EXPECT_EQ(Entries(plan.entries), "12>22:1");
}

TEST(ConnectionPlan, RefusesWhenEveryShuntIsUsedOrTheCellsAreOutOfRange)
{
    grid::GridCells cells {};
    // Cells 0 to 63, which is columns 0 to 9 and part of 10, take the ids 0x400 to 0x43F, so no
    // shunt id is left for the empty cells in columns 11 and 12.
    for (int i = 0; i < 64; ++i)
        cells[(size_t) i].effectId = (juce::uint16)(0x400 + i);
    cells[(size_t) Index(0, 12)].effectId = 0;
    cells[(size_t) Index(0, 13)].effectId = 58;
    const auto plan = grid::PlanConnection(cells, { 0, 11 }, { 0, 13 });
    // Running out of shunts does not clear sendable, so the two flags have to be read separately.
    EXPECT_TRUE(plan.sendable);
    EXPECT_TRUE(plan.shuntsExhausted);

    EXPECT_FALSE(grid::PlanConnection({}, { 0, 3 }, { 2, 5 }).sendable) << "different rows more than a column apart";
    EXPECT_FALSE(grid::PlanConnection({}, { 0, 3 }, { 0, 14 }).sendable);
    EXPECT_FALSE(grid::PlanConnection({}, { 6, 3 }, { 6, 4 }).sendable);
}

TEST(ConnectionPlan, DisconnectAllListsFeedingCellsFirst)
{
    const auto entries = grid::DisconnectAllEntries(Index(2, 5), { 26u, 27u }, { 38u });
    EXPECT_EQ(Entries(entries), "26>32:2 27>32:2 32>38:2");
}

TEST(JackOffers, OutputJackOffersTheRowToTheRightAndTheNextColumn)
{
    const std::vector<grid::GridCable> cables { { 2, 4, 3, 5 } };
    const auto offers = grid::OfferPartners(false, { 2, 4 }, cables);
    // Nine cells of row 2, columns 5 to 13, then the six rows of column 5. Cell (2, 5) belongs to
    // both groups and is offered twice.
    ASSERT_EQ(offers.size(), 9u + 6u);
    EXPECT_EQ(offers.front().cell.column, 5);
    EXPECT_EQ(offers[8].cell.column, 13);
    int breaking = 0;
    for (const auto& offer : offers)
        if (offer.breakMode)
        {
            ++breaking;
            EXPECT_EQ(offer.cell.row, 3);
            EXPECT_EQ(offer.cell.column, 5);
        }
    EXPECT_EQ(breaking, 1);
    EXPECT_TRUE(grid::OfferPartners(true, { 2, 0 }, cables).empty()) << "no input jack in column 0";
    EXPECT_TRUE(grid::OfferPartners(false, { 2, 13 }, cables).empty()) << "no output jack in column 13";
    EXPECT_EQ(grid::OfferPartners(true, { 1, 3 }, cables).size(), 3u + 6u);
}

TEST(MoveRules, ColumnPreviewShiftsTheNeighboursAndLeavesTheLandingColumnEmpty)
{
    grid::GridCells cells {};
    for (int c = 0; c < grid::kColumns; ++c)
    {
        cells[(size_t) Index(0, c)].effectId = (juce::uint16)(100 + c);
        cells[(size_t) Index(0, c)].inputMask = 1;
    }
    // Column 5 goes to column 2: columns 2 to 4 step one to the right and fill the gap, so 102
    // shows up in column 3. The landing column stays empty instead of showing 105, and column 6 is
    // not touched.
    const auto preview = grid::PreviewRowColumnMove(cells, 5, grid::kMoveColumnLeft, 3);
    EXPECT_EQ(preview[(size_t) Index(0, 2)].effectId, 0);
    EXPECT_EQ(preview[(size_t) Index(0, 3)].effectId, 102);
    EXPECT_EQ(preview[(size_t) Index(0, 4)].effectId, 103);
    EXPECT_EQ(preview[(size_t) Index(0, 5)].effectId, 104);
    EXPECT_EQ(preview[(size_t) Index(0, 6)].effectId, 106);
    for (const auto& cell : preview)
        EXPECT_EQ(cell.inputMask, 0) << "the preview shows no cables";

    const auto rows = grid::PreviewRowColumnMove(cells, 0, grid::kMoveRowDown, 2);
    EXPECT_EQ(rows[(size_t) Index(0, 0)].effectId, 0);
    EXPECT_EQ(rows[(size_t) Index(2, 0)].effectId, 0);
    // Row 5 is the last, so a step down has nowhere to go and the cells come back unshifted.
    const auto outside = grid::PreviewRowColumnMove(cells, 5, grid::kMoveRowDown, 1);
    EXPECT_EQ(outside[(size_t) Index(0, 5)].effectId, 105) << "out of range: no shift";
}

TEST(MoveRules, SelectorDescriptorsAndCommandArguments)
{
    // The hex digits read as direction, count and cell: 4 for left, 5 - 2 = 3 steps, and 0x1E =
    // 30, the top cell of column 5. The count has one digit, enough for the 13 steps of the widest
    // move, 0x5D00 below.
    const auto column = grid::SelectorMove(false, 5, 2);
    EXPECT_EQ(column.Encode(), 0x431E);
    EXPECT_EQ(2001u | ((juce::uint32) column.Encode() << 16), 2001u + 0x431Eu * 65536u);
    EXPECT_EQ(grid::SelectorMove(true, 4, 5).Encode(), 0x7104);
    EXPECT_EQ(grid::SelectorMove(false, 0, 13).Encode(), 0x5D00);
    const auto decoded = device::MoveDescriptor::Decode(0x5312);
    EXPECT_EQ(decoded.cellIndex, 0x12u);
    EXPECT_EQ(decoded.count, 3u);
    EXPECT_EQ(decoded.direction, 5u);
}

TEST(MoveRules, DropDecisions)
{
    using Kind = grid::DropDecision::Kind;
    // An empty target in the same row or column is a move, counted in cells; an empty one
    // elsewhere is a swap with flag 1. An occupied target is a swap with flag 0 and no selection,
    // unless command is set, which gives flag 1 and selects.
    const struct
    {
        int sourceRow, sourceColumn, targetRow, targetColumn;
        bool targetEmpty;
        juce::uint16 targetId;
        bool command;
        Kind kind;
        juce::uint32 direction, count;
        juce::uint8 flag;
        bool select;
    } cases[] = {
        { 1, 2, 1, 4, true, 0, false, Kind::Move, grid::kMoveRight, 2, 0, true },
        { 1, 4, 1, 1, true, 0, false, Kind::Move, grid::kMoveLeft, 3, 0, true },
        { 4, 3, 1, 3, true, 0, false, Kind::Move, grid::kMoveUp, 3, 0, true },
        { 1, 3, 5, 3, true, 0, false, Kind::Move, grid::kMoveDown, 4, 0, true },
        { 1, 2, 3, 5, true, 0, false, Kind::Swap, 0, 0, 1, true },
        { 1, 2, 1, 5, false, 70, false, Kind::Swap, 0, 0, 0, false },
        { 1, 2, 1, 5, false, 70, true, Kind::Swap, 0, 0, 1, true },
    };
    for (const auto& c : cases)
    {
        const auto d = grid::DecideGridBlockDrop(c.sourceRow, c.sourceColumn, c.targetRow, c.targetColumn,
                                                 c.targetEmpty, c.targetId, c.command);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.selectTarget, c.select);
        if (c.kind == Kind::Move)
        {
            EXPECT_EQ(d.direction, c.direction);
            EXPECT_EQ(d.count, c.count);
        }
        else
            EXPECT_EQ(d.swapFlag, c.flag);
    }
}

TEST(BlockTitle, AccessibleTitles)
{
    // The channel number becomes a letter, 0 for A and 1 for B. An empty cell and a shunt show
    // neither letter nor state, although their cases pass both.
    const struct
    {
        int row, column;
        juce::uint16 id;
        int channel;
        bool engaged;
        const char* text;
    } cases[] = {
        { 0, 3, 58, 0, true, "Grid row 0 column 3: Amp 1A, Active" },
        { 0, 3, 58, 1, false, "Grid row 0 column 3: Amp 1B, Bypassed" },
        { 5, 13, 0, 0, true, "Grid row 5 column 13: Empty" },
        { 2, 1, 0x402, 0, true, "Grid row 2 column 1: Shunt" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid::BlockAccessibleText(c.row, c.column, c.id, c.channel, c.engaged), juce::String(c.text));
}

// With "Block Information" on: instance 0 on channel C of a 4-channel block linked to global block 5 reads
// "AMP 1" over "C (G5)"; inputs and outputs show no number, one-channel blocks no letter, unlinked no "(G..)".
TEST(BlockInformation, LinesFromTheBlockState)
{
    // The upper line counts instances from 1, so instance 1 reads AMP 2. With a single channel the
    // letter is dropped but the space before the link stays, hence the leading space in the last
    // case.
    const struct
    {
        juce::uint32 effectId;
        int instance;
        juce::uint32 channel;
        juce::uint32 channels;
        int global;
        const char* shortName;
        const char* upper;
        const char* lower;
    } cases[] = {
        { 58, 0, 2, 4, 5, "AMP", "AMP 1", "C (G5)" }, { 59, 1, 0, 4, 0, "AMP", "AMP 2", "A" },
        { 37, 0, 0, 4, 0, "IN1", "IN1", "A" },        { 45, 0, 1, 4, 0, "OUT4", "OUT4", "B" },
        { 166, 0, 0, 1, 0, "LPR", "LPR 1", "" },      { 35, 0, 0, 1, 2, "TUN", "TUN 1", " (G2)" },
    };
    for (const auto& c : cases)
    {
        device::BlockStateRecord state;
        state.SetWord(0, c.effectId);
        state.SetWord(4, (juce::uint32) c.instance);
        state.SetWord(16, c.channel);
        state.SetWord(24, c.channels);
        state.SetWord(72, (juce::uint32) c.global);
        state.bytes[32] = 1;
        // Copies the letters without their closing zero. They start at byte 64 and must stay below
        // 72, where the global link is set; the longest, OUT4, ends at 67.
        std::memcpy(state.bytes.data() + 64, c.shortName, std::strlen(c.shortName));
        const auto lines = grid::BlockInformationText(state);
        EXPECT_EQ(lines.upper, c.upper) << c.effectId;
        EXPECT_EQ(lines.lower, c.lower) << c.effectId;
    }
}
