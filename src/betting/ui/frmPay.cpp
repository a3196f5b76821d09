/*
 * A window listing payouts by day. Changing the year box, by typing or with the arrows, refills
 * the day list with the days PayDays finds for that year. Clicking a day fills the grid through
 * FillPayGrid, and the print button turns the grid into a picture titled with the chosen day. The
 * window size comes from the screen size, and the stored settings then place the window. Closing
 * writes the place back.
 */
#include "betting/ui/frmPay.h"

#include "betting/PayList.h"
#include "controls/ui/Fonts.h"
#include "controls/ui/GridPicture.h"
#include "controls/ui/GridView.h"
#include "shell/ui/PrintGrid.h"
#include "shell/ui/WindowGeometryUi.h"

#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace pw {
namespace {

// 1440 twips per inch at 96 pixels per inch gives 15 twips per pixel.
constexpr double kTwipsPerPixel = 15;

// Truncates, for example 9600 twips → 640 pixels and 7000 → 466.
int Px(double twips) {
    return static_cast<int>(twips / kTwipsPerPixel);
}

} // namespace

frmPay::frmPay(GlobalState& state, Messages& messages,
               std::function<void(const QImage&, const QString&)> print, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), messages_(messages), print_(std::move(print)) {
    setObjectName(QStringLiteral("frmPay"));
    setWindowTitle(QStringLiteral("払戻 確定情報"));
    auto* root = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;

    auto* frame = new QGroupBox(this);
    auto* yearRow = new QHBoxLayout(frame);
    text1_ = new QLineEdit(frame);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setMaximumWidth(70);
    auto* up = new QToolButton(frame);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(frame);
    down->setArrowType(Qt::DownArrow);
    yearRow->addWidget(text1_);
    yearRow->addWidget(up);
    yearRow->addWidget(down);
    side->addWidget(frame);

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(ProgramFont(PrintFontFamily, 9.75));
    // With sorting on, the days are shown in ascending text order, whatever order PayDays returns
    // them in.
    list1_->setSortingEnabled(true);
    side->addWidget(list1_, 1);
    auto* command1 = new QToolButton(this);
    command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    command1->setToolTip(QStringLiteral("プリント"));
    auto* command2 = new QPushButton(QStringLiteral("閉じる"), this);
    side->addWidget(command1);
    side->addWidget(command2);
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(140);
    root->addWidget(sideWidget);

    grid1_ = new ui::GridView(this);
    grid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    PreparePayGrid(grid1_->grid());
    grid1_->Refresh();
    root->addWidget(grid1_, 1);

    // This is connected before the year is set at the end of the constructor, so that first
    // setText fills the day list.
    connect(text1_, &QLineEdit::textChanged, this, &frmPay::YearChanged);
    connect(up, &QToolButton::clicked, this, [this] { StepYear(-1); });
    connect(down, &QToolButton::clicked, this, [this] { StepYear(1); });
    connect(list1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseDay(list1_->row(item)); });
    connect(command1, &QToolButton::clicked, this, &frmPay::PrintGrid);
    connect(command2, &QPushButton::clicked, this, &QWidget::close);

    // Place from the settings file (a negative value becomes 0), size by
    // the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // When no screen is found, 1280×1024 is assumed.
    const QSize s = screen ? screen->size() : QSize(1280, 1024);
    // The screen size is compared in twips. A screen narrower than 800 pixels gives a
    // 640-pixel-wide window, otherwise 800. A screen shorter than 600 pixels gives a
    // 400-pixel-high window, otherwise 466. So 1280×1024 gives 800×466.
    resize(Px(s.width() * kTwipsPerPixel < 12000 ? 9600 : 12000),
           Px(s.height() * kTwipsPerPixel < 9000 ? 6000 : 7000));
    // Applied after the computed size, so the stored geometry has the last word.
    ApplyWindowGeometry(*this, ReadWindowGeometry(state_.IniPath, PayoutListPositionKeys));
    text1_->setText(QString::number(QDate::currentDate().year()));
}

// When PayDays gives nothing, the list keeps its current days instead of being cleared.
void frmPay::YearChanged() {
    std::optional<std::vector<std::string>> days = PayDays(state_.DenDir, text1_->text().toStdString());
    if (!days) {
        return;
    }
    list1_->clear();
    for (const std::string& day : *days) {
        list1_->addItem(QString::fromStdString(day));
    }
}

void frmPay::StepYear(int step) {
    // Setting the text sends textChanged, so YearChanged refills the days.
    text1_->setText(QString::fromStdString(pw::StepYear(text1_->text().toStdString(), step)));
}

// A row outside the list is ignored.
void frmPay::ChooseDay(int row) {
    if (row < 0 || row >= list1_->count()) {
        return;
    }
    list1_->setCurrentRow(row);
    // Painting is off while the grid is filled and refreshed, and it is turned back on once, after
    // the whole day is in place.
    grid1_->setUpdatesEnabled(false);
    FillPayGrid(grid1_->grid(), state_.DenDir, list1_->item(row)->text().toStdString());
    grid1_->Refresh();
    grid1_->setUpdatesEnabled(true);
}

void frmPay::PrintGrid() {
    // The view is scrolled back to its first cell before the picture is taken.
    grid1_->ScrollToStart();
    QListWidgetItem* day = list1_->currentItem();
    // With no day chosen, the title is empty.
    const QString title = day ? day->text() : QString();
    const QImage picture = GridPicture(grid1_->grid());
    if (print_) {
        print_(picture, title);
        return;
    }
    pw::PrintGrid(picture, title, this, messages_);
}

void frmPay::closeEvent(QCloseEvent* event) {
    // The place is saved only when one can be captured. Closing goes ahead even if writing it
    // fails.
    if (const std::optional<WindowGeometry> place = CaptureWindowGeometry(*this)) {
        try {
            WriteWindowGeometry(state_.IniPath, PayoutListPositionKeys, *place);
        } catch (const std::exception&) {
            // The place is not worth a message on closing.
        }
    }
    event->accept();
}

} // namespace pw
