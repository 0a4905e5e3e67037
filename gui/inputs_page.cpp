// The controls of the Inputs page, column by column as the page shows them.

#include "gui/inputs_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/physics/ion_table.h"
#include "gui/inputs_file_texts.h"
#include "gui/logic/antenna_types.h"
#include "gui/page_layout.h"

namespace orbek::gui {

namespace {

// Makes a document-mode tab widget whose bar is styled as a row of small buttons; the cavity tabs
// and the density-profile tabs both use it.
QTabWidget* ButtonTabs(QWidget* parent) {
  auto* tabs = new QTabWidget(parent);
  tabs->setDocumentMode(true);
  // Button-style tabs, compact enough for three captions in one column.
  tabs->tabBar()->setStyleSheet(
      "QTabBar { font-size: 11px; }"
      "QTabBar::tab { padding: 1px 5px; margin: 1px 2px 2px 0; border: 1px solid #9a9a9a; border-radius: 2px;"
      " background: #e4e4e4; }"
      "QTabBar::tab:selected { background: #ffffff; border-color: #505050; }");
  // Strong focus lets the bar take the focus by tabbing as well as by clicking, so the pages can
  // be switched from the keyboard.
  tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
  // Tabs keep their natural width and get no scroll arrows, so the captions have to fit the column
  // they sit in.
  tabs->tabBar()->setExpanding(false);
  tabs->tabBar()->setUsesScrollButtons(false);
  return tabs;
}

// Used twice under "<" in the axial bounds line.
QLabel* Underlined(const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setUnderline(true);
  label->setFont(f);
  return label;
}

// Sizes the field, to kNumberWidth unless a width is given, and adds it to the form beside a
// caption made on the parent.
void Row(QFormLayout* form, const char* label, QWidget* field, QWidget* parent, int width = kNumberWidth) {
  SizeField(field, width);
  form->addRow(Caption(label, parent), field);
}

}  // namespace

// The three columns sit side by side with a vertical line between each pair. Left and middle are
// fixed at 216 and 236 pixels, and the right layout has stretch 1, so it takes whatever width
// remains.
InputsPage::InputsPage(PageHost& host) : WindowPage(host) {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(4, 2, 4, 2);
  columns->setSpacing(4);
  auto* left = new QVBoxLayout;
  auto* middle = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  // Zero spacing packs headings and forms tightly; the gaps the page does show come from the
  // spacings and margins set inside each block.
  for (auto* col : {left, middle, right}) col->setSpacing(0);
  auto* leftColumn = new QWidget(this);
  auto* middleColumn = new QWidget(this);
  leftColumn->setFixedWidth(216);
  middleColumn->setFixedWidth(236);
  leftColumn->setLayout(left);
  middleColumn->setLayout(middle);
  for (auto* col : {left, middle}) col->setContentsMargins(0, 0, 0, 0);
  columns->addWidget(leftColumn);
  columns->addWidget(VerticalLine(this));
  columns->addWidget(middleColumn);
  columns->addWidget(VerticalLine(this));
  columns->addLayout(right, 1);

  // The builders create every control pointer used below, so they must run before the combo
  // indexes, the object names and connectBehaviour.
  buildLeftColumn(left);
  buildMiddleColumn(middle);
  buildRightColumn(right);
  // Starting selections by position: the sixth antenna type and the fourth ion of their lists.
  ComboBox_ant->setItemIndex(5);
  ComboBox_ion->setItemIndex(3);
  PageControl2->setObjectName("PageControl2");
  PageControl3->setObjectName("PageControl3");

  connectBehaviour();
  // The ion's text is stored in the inputs file, so the combo's line edit gets the comma refusal
  // like the other stored texts.
  RefuseInputsFieldSeparator(ComboBox_ion->lineEdit());
}

// Top to bottom: radii, ion with frequency and mode, antenna, then the cavity tabs. Each number
// field is made by numberEdit from a short key and a starting text, such as "a" and "0.05".
void InputsPage::buildLeftColumn(QBoxLayout* left) {
  QWidget* page = this;
  left->addWidget(Heading("Plasma, Antenna && Cavity Radii (m)", page));
  auto* radii = CompactForm();
  Row(radii, "a =", Edit_a = numberEdit("a", "0.05", page), page);
  Row(radii, "b =", Edit_b = numberEdit("b", "0.055", page), page);
  Row(radii, "c =", Edit_c = numberEdit("c", "0.15", page), page);
  left->addLayout(radii);

  left->addWidget(Heading("Ion, Frequency (Hz), Azimuthal Mode", page));
  auto* ion = CompactForm();
  ComboBox_ion = new platform::ComboBox(physics::IonNames(), page);
  Row(ion, "ion =", ComboBox_ion, page);
  Row(ion, "fo =", Edit_fo = numberEdit("fo", "1.356e+07", page), page);
  Row(ion, "Wave m =", Edit_m = numberEdit("m", "1", page), page);
  left->addLayout(ion);

  left->addWidget(Heading("Antenna type", page));
  auto* antenna = CompactForm();
  // The list is copied from kAntennaTypes, so an item's index is its position in that array.
  ComboBox_ant = new platform::ComboBox({kAntennaTypes.begin(), kAntennaTypes.end()}, page);
  Row(antenna, "Type =", ComboBox_ant, page, 128);
  Row(antenna, "Turns/gap =", Edit_Nt = numberEdit("Nt", "0", page), page);
  Row(antenna, "LA =", Edit_LA = numberEdit("LA", "0.2", page), page);
  // Turns/gap starts disabled with the text "0".
  Edit_Nt->setEnabled(false);
  left->addLayout(antenna);

  left->addWidget(Heading("Cavity type", page));
  PageControl3 = ButtonTabs(page);
  TabSheet_Manual = new QWidget;
  TabSheet_Auto = new QWidget;
  // In the order of CavityTab, and of ProfileTab below.
  PageControl3->addTab(TabSheet_Manual, "Unbounded");
  PageControl3->addTab(TabSheet_Auto, "Bounded");
  buildCavityPages();
  // The cavity starts on Unbounded; CAVITY_UNBOUNDED has to match that tab's position, as the
  // comment above requires.
  PageControl3->setCurrentIndex(CAVITY_UNBOUNDED);
  left->addWidget(PageControl3);
  left->addStretch(1);
}

// Fills the two cavity tabs. Unbounded holds the wave-number range and the axial range on one
// grid, and Bounded holds the cavity length, image sign and antenna position in a single form.
void InputsPage::buildCavityPages() {
  {
    QWidget* p = TabSheet_Manual;
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    QLabel* spectralHeading = Heading("Spectral Start, Step && End (m^-1)", p);
    spectralHeading->setWordWrap(true);
    // Grid plan: row 0 is the heading across all three columns, the spectral form takes rows 1 to
    // 3 of column 0, columns 1 and 2 hold the axial heading and the Zmax and Zmin rows, and row 4
    // the bounds line.
    grid->addWidget(spectralHeading, 0, 0, 1, 3);
    auto* spectrum = CompactForm();
    Row(spectrum, "Kmin =", Edit_km0 = numberEdit("km0", "5", p), p, 48);
    Row(spectrum, "dk =", Edit_dk = numberEdit("dk", "2", p), p, 48);
    Row(spectrum, "Kmax =", Edit_kmx = numberEdit("kmx", "50", p), p, 48);
    grid->addLayout(spectrum, 1, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(Heading("Axial range", p), 1, 1, 1, 2, Qt::AlignHCenter);
    Edit_zx = numberEdit("zx", "0.63", p);
    Edit_z0 = numberEdit("z0", "-0.63", p);
    // Zmax in row 2 above Zmin in row 3, each captioned right-aligned in column 1 with its
    // 52-pixel edit in column 2.
    for (auto [r, label, edit] : {std::tuple{2, "Zmax(m)", Edit_zx}, std::tuple{3, "Zmin(m)", Edit_z0}}) {
      SizeField(edit, 52);
      grid->addWidget(Caption(label, p), r, 1, Qt::AlignRight);
      grid->addWidget(edit, r, 2);
    }
    grid->setHorizontalSpacing(4);
    // The last call counts: rows end up 2 pixels apart, not the 0 set when the grid was made.
    grid->setVerticalSpacing(2);
    // -pi/dk <= Zmin < Zmax <= pi/dk, the underlined "<" reading as less-than-or-equal.
    auto* bounds = new QHBoxLayout;
    bounds->setSpacing(3);
    bounds->addStretch(1);
    bounds->addWidget(new QLabel("-pi/dk", p));
    bounds->addWidget(Underlined("<", p));
    bounds->addWidget(new QLabel("Zmin < Zmax", p));
    bounds->addWidget(Underlined("<", p));
    bounds->addWidget(new QLabel("pi/dk", p));
    bounds->addStretch(1);
    grid->addLayout(bounds, 4, 0, 1, 3);
  }
  {
    QWidget* p = TabSheet_Auto;
    auto* box = new QVBoxLayout(p);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // Rich text gives the heading its colour, a line break and an underlined "+", so that "+1"
    // reads as plus-or-minus one.
    auto* heading = new QLabel(
        "<span style='color:#000080'>Cavity length(m), Image sign(<u>+</u>1)<br>Antenna distance from center(m)</span>",
        p);
    heading->setTextFormat(Qt::RichText);
    heading->setContentsMargins(0, 4, 0, 1);
    box->addWidget(heading);
    auto* cavity = CompactForm();
    Row(cavity, "Lc =", Edit_Lc = numberEdit("Lc", "1.0", p), p);
    Row(cavity, "ei =", Edit_ei = numberEdit("ei", "-1", p), p);
    Row(cavity, "ZA = ", Edit_ZA1 = numberEdit("ZA", "0", p), p);
    box->addLayout(cavity);
    box->addStretch(1);
  }
}

void InputsPage::buildMiddleColumn(QBoxLayout* middle) {
  QWidget* page = this;
  // Builds one scan block: start, step and end fields in a form, the step starting at "0" and the
  // end field disabled, and under them a two-column radio group with its first item selected.
  auto scan = [&](const char* heading, const char* l0, QLineEdit*& start, const char* k0, const char* v0,
                  const char* l1, QLineEdit*& step, const char* k1, const char* l2, QLineEdit*& end, const char* k2,
                  const char* v2, platform::RadioGroup*& group, std::vector<std::string> items) {
    middle->addWidget(Heading(heading, page));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto* form = CompactForm();
    form->setContentsMargins(0, 0, 0, 0);
    Row(form, l0, start = numberEdit(k0, v0, page), page, 64);
    Row(form, l1, step = numberEdit(k1, "0", page), page, 64);
    Row(form, l2, end = numberEdit(k2, v2, page), page, 64);
    end->setEnabled(false);
    grid->addLayout(form, 0, 0);
    // Two columns, "lin" beside "log": under the fields, where the column is wide enough for both.
    group = new platform::RadioGroup(QString(), items, 2, page);
    group->setItemIndex(0);
    grid->addWidget(group, 1, 0, Qt::AlignLeft);
    middle->addLayout(grid);
  };
  // Density scan: start and end both begin at 1e12. The field scan below begins with Bmin 200
  // above Bmax 100.
  scan("Plasma Density Start, Step && End (cm^-3)", "Nmin =", Edit_no0, "no0", "1e12", "dno =", Edit_dno, "dno",
       "Nmax =", Edit_nox, "nox", "1e12", RadioGroup_dno, {"lin dno", "log dno"});
  scan("Magnetic Field Start, Step && End (G)", "Bmin =", Edit_Bo0, "Bo0", "200", "dBo =", Edit_dBo, "dBo",
       "Bmax=", Edit_Box, "Box", "100", RadioGroup_dBo, {"lin dBo", "log dBo"});

  middle->addWidget(Heading("Plasma Density Profile", page));
  PageControl2 = ButtonTabs(page);
  TabSheet_uniform = new QWidget;
  TabSheet_stfa = new QWidget;
  TabSheet_polynomial = new QWidget;
  PageControl2->addTab(TabSheet_uniform, "Uniform Density");
  PageControl2->addTab(TabSheet_stfa, "s, t, fa");
  PageControl2->addTab(TabSheet_polynomial, "Polynomial");
  {
    auto* box = new QVBoxLayout(TabSheet_uniform);
    box->setContentsMargins(8, 6, 0, 0);
    box->addWidget(new QLabel("Using uniform density", TabSheet_uniform));
    box->addStretch(1);
  }
  // Lays the fields out three per row, each taking a caption column and an edit column. Field i
  // goes to row i/3, caption column 2*(i%3), edit column one to its right. Example: a5, i = 4,
  // lands in row 1, caption column 2, edit column 3.
  auto coefficientGrid = [&](QWidget* p, std::vector<std::tuple<const char*, QLineEdit*&, const char*, const char*>>
                                             fields) {
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(4, 4, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // edit binds to the tuple's reference, which refers to the member, so the assignment below
      // sets the page's field itself.
      auto& [label, edit, key, text] = fields[i];
      edit = numberEdit(key, text, p);
      SizeField(edit, 36);
      const int r = static_cast<int>(i / 3), c = static_cast<int>(i % 3) * 2;
      grid->addWidget(Caption(label, p), r, c, Qt::AlignRight);
      grid->addWidget(edit, r, c + 1);
    }
    // Stretch in row 2 and column 6, beyond the at most two rows and six columns used, keeps the
    // fields packed at the top left.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(6, 1);
  };
  coefficientGrid(TabSheet_stfa, {{"s =", Edit_s, "s", "2"}, {"t =", Edit_tt, "tt", "1"}, {"fa =", Edit_fa, "fa", "0.1"}});
  coefficientGrid(TabSheet_polynomial, {{"a1 =", Edit_a1, "a1", "1"}, {"a2 =", Edit_a2, "a2", "1"},
                                        {"a3 =", Edit_a3, "a3", "1"}, {"a4 =", Edit_a4, "a4", "1"},
                                        {"a5 =", Edit_a5, "a5", "1"}, {"a6 =", Edit_a6, "a6", "1"}});
  // The profile starts on "s, t, fa" through PROFILE_STFA, which has to match that tab's position.
  PageControl2->setCurrentIndex(PROFILE_STFA);
  PageControl2->setFixedHeight(64);
  middle->addWidget(PageControl2);

  middle->addWidget(Heading("Temperature (eV) && Pressure (mTorr)", page));
  auto* profiles = new QGridLayout;
  profiles->setContentsMargins(8, 0, 0, 0);
  profiles->setHorizontalSpacing(4);
  profiles->setVerticalSpacing(1);
  // Puts four captions in row r and their edits in row r + 1, one column each, writing every new
  // edit through its pointer into the member. The pressure fields take rows 0 and 1, the
  // temperature fields rows 2 and 3.
  auto profileRow = [&](int r, std::array<const char*, 4> captions, std::array<QLineEdit**, 4> edits,
                        std::array<const char*, 4> keys, std::array<const char*, 4> texts) {
    for (int i = 0; i < 4; ++i) {
      profiles->addWidget(Caption(captions[i], page), r, i, Qt::AlignHCenter | Qt::AlignBottom);
      *edits[i] = numberEdit(keys[i], texts[i], page);
      SizeField(*edits[i], 40);
      profiles->addWidget(*edits[i], r + 1, i);
    }
  };
  profileRow(0, {"Pg0", "Pga", "sP", "tP"}, {&Edit_Pgc, &Edit_Pga, &Edit_sP, &Edit_tP}, {"Pgc", "Pga", "sP", "tP"},
             {"10", "10", "1", "1"});
  profileRow(2, {"Te0", "Tea", "sT", "tT"}, {&Edit_Tec, &Edit_Tea, &Edit_sT, &Edit_t_T}, {"Tec", "Tea", "sT", "tT"},
             {"3", "3", "1", "1"});
  // Column 4 absorbs the spare width, so the four columns stay at the left.
  profiles->setColumnStretch(4, 1);
  middle->addLayout(profiles);
  middle->addStretch(1);
}

// Three single-field blocks with word-wrapped headings, then the three buttons, each fixed at 86
// by 24, centred and followed by 6 pixels.
void InputsPage::buildRightColumn(QBoxLayout* right) {
  QWidget* page = this;
  auto single = [&](const char* heading, const char* label, QLineEdit*& edit, const char* key, const char* text) {
    QLabel* title = Heading(heading, page);
    title->setWordWrap(true);
    right->addWidget(title);
    auto* form = CompactForm();
    Row(form, label, edit = numberEdit(key, text, page), page, 56);
    right->addLayout(form);
  };
  single("Radial Steps (N)", "N =", Edit_N, "N", "49");
  single("Collisional Factor", "col =", Edit_col, "col", "1");
  single("High Bo transition", "EB = ", Edit_EB, "EB", "23");
  right->addSpacing(18);
  // Each pair holds the address of a member pointer, so the button created in the loop is stored
  // in that member.
  for (auto [button, caption] : {std::pair{&Button_comments, "Comments"}, std::pair{&Button_readinputs, "Read inputs"},
                                 std::pair{&Button_writeinputs, "Write inputs"}}) {
    *button = new QPushButton(caption, page);
    (*button)->setFixedSize(86, 24);
    right->addWidget(*button, 0, Qt::AlignHCenter);
    right->addSpacing(6);
  }
  // The closing stretch keeps the blocks and buttons at the top of the column.
  right->addStretch(1);
}

}  // namespace orbek::gui
