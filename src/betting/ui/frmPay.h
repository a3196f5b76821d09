#pragma once
// The payout list window (frmPay, "払戻 確定情報"): a year, the days of that
// year with payout files, and the payouts of every JRA race of the chosen
// day in a grid of three rows per race; the grid can be printed.

#include "shell/GlobalState.h"
#include "text/Messages.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;

namespace pw {

namespace ui {
class GridView;
}

class frmPay : public QWidget {
    Q_OBJECT
public:
    // print: prints the grid picture with the day as title; none: the print
    // dialog.
    frmPay(GlobalState& state, Messages& messages,
           std::function<void(const QImage&, const QString&)> print = {}, QWidget* parent = nullptr);

    void YearChanged();      // Text1 changed
    void StepYear(int step); // UpDown1: up -1, down +1
    void ChooseDay(int row); // List1 click
    void PrintGrid();        // Command1

    QLineEdit* yearBox() const { return text1_; }
    QListWidget* dayList() const { return list1_; }
    ui::GridView* grid() const { return grid1_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GlobalState& state_;
    Messages& messages_;
    std::function<void(const QImage&, const QString&)> print_;
    QLineEdit* text1_ = nullptr;
    QListWidget* list1_ = nullptr;
    ui::GridView* grid1_ = nullptr;
};

} // namespace pw
