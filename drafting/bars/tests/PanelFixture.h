/*
 * Runs a recording command inside the started program so tests can see which events the strips
 * send. RunningCommand registers Recorder under several numbers, and run() starts one with an
 * empty log. EventAction then adds each event to a list that count() searches.
 */
#pragma once
// The started program with a command running that records the events the strips send.
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"

#include <QStringList>

struct Recorder : clsCommand {
    struct Heard {
        short id;
        QString text;
    };
    // Static, because the command manager creates the instances and a test holds none of them. It
    // therefore has to be emptied between tests.
    static inline QList<Heard> heard;
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString& s, double, short, double&, double&) override
    {
        heard.push_back({id, s});
        // Only the end event is reported as handled.
        return id == EvtEnd;
    }
    // An empty text matches any text of that id.
    static int count(short id, const QString& text = {})
    {
        int n = 0;
        for (const Heard& h : heard)
            n += h.id == id && (text.isEmpty() || h.text == text);
        return n;
    }
};

struct RunningCommand : StartedDrawing {
    static constexpr int kFirst = 29980, kSecond = 29981;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        Recorder::heard.clear();
        for (int n : {kFirst, kSecond, 283})
            mdlManageCommand::RegisterCommand(n, [] { return std::make_unique<Recorder>(); });
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedDrawing::TearDown();
    }
    void run(int number = kFirst)
    {
        mdlManageCommand::CancelAllCommands();
        mdlManageCommand::ExecuteCommand(number);
        // Cleared last, so events from cancelling and starting are not counted.
        Recorder::heard.clear();
    }
};
