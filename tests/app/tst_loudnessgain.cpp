/*
 * Checks how the gain for a file is chosen from its measured loudness or from its ReplayGain tags.
 * Levels are in decibels, so the wanted gain is target minus loudness, the room left is ceiling
 * minus peak, and the smaller of the two is used. The flags of GainChoice tell the caller why a
 * gain differs from the wanted one or could not be checked against a peak, and each row states
 * them beside the number.
 */
#include "app/LoudnessGain.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

// The gain that normalisation and ReplayGain give a file: the wanted gain, lowered only as far as the peak
// ceiling needs, and no change where nothing says what to do.
class TestLoudnessGain : public QObject {
    Q_OBJECT

private slots:
    void normalisation_data() {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("integrated");
        QTest::addColumn<double>("truePeak");
        QTest::addColumn<double>("ceiling");
        QTest::addColumn<bool>("change");
        QTest::addColumn<double>("gain");
        QTest::addColumn<bool>("lowered");
        // The level of digital silence in decibels, for the loudness as well as for the peak.
        const double silence = -std::numeric_limits<double>::infinity();
        // The wanted gain is -18 + 24.5 = 6.5, which takes the peak from -9 to -2.5, still below
        // the ceiling of -1.
        QTest::newRow("quiet file raised to the target")
            << -18.0 << -24.5 << -9.0 << -1.0 << true << 6.5 << false;
        QTest::newRow("loud master lowered") << -18.0 << -8.2 << 0.9 << -1.0 << true << -9.8 << false;
        // The target asks for 6, but the room is -1 + 4 = 3, so 3 is used and the gain counts as
        // lowered.
        QTest::newRow("raise stopped by the ceiling")
            << -14.0 << -20.0 << -4.0 << -1.0 << true << 3.0 << true;
        // Wanted gain and room are both 3. Reaching the ceiling is allowed, so this does not count
        // as lowered.
        QTest::newRow("peak lands exactly on the ceiling")
            << -18.0 << -21.0 << -4.0 << -1.0 << true << 3.0 << false;
        // The target asks for +2, but the peak already lies 1.5 above the ceiling, so the result
        // is negative.
        QTest::newRow("over the ceiling already: lowered though quiet")
            << -18.0 << -20.0 << 0.5 << -1.0 << true << -1.5 << true;
        QTest::newRow("album: joint loudness, highest peak")
            << -16.0 << -19.0 << -3.5 << -1.0 << true << 2.5 << true;
        QTest::newRow("at the target") << -23.0 << -23.0 << -10.0 << -1.0 << true << 0.0 << false;
        // No finite gain brings silence to a target, so there is no change.
        QTest::newRow("silence left alone") << -18.0 << silence << silence << -1.0 << false << 0.0 << false;
        QTest::newRow("silent peak needs no room")
            << -18.0 << -60.0 << silence << -1.0 << true << 42.0 << false;
    }
    void normalisation() {
        QFETCH(double, target);
        QFETCH(double, integrated);
        QFETCH(double, truePeak);
        QFETCH(double, ceiling);
        const GainChoice choice = NormalisationGain(target, {integrated, truePeak}, ceiling);
        QTEST(choice.Change, "change");
        QTEST(choice.LoweredForPeak, "lowered");
        QFETCH(double, gain);
        // Fractions such as -8.2 have no exact binary form, so the gains are compared with a small
        // tolerance.
        QVERIFY2(std::abs(choice.Gain - gain) < 1e-9, qPrintable(QString::number(choice.Gain)));
        // Without a change there is no wanted gain to check; for silence the difference would be
        // infinite.
        if (choice.Change) {
            QVERIFY(std::abs(choice.Wanted - (target - integrated)) < 1e-9);
            QVERIFY(!std::isfinite(truePeak) || truePeak + choice.Gain <= ceiling + 1e-9);
        }
        QVERIFY(!choice.PeakUnknown);
    }

    void replayGain_data() {
        // The optional keeps a tag that is absent apart from one that holds 0.
        QTest::addColumn<std::optional<double>>("trackGain");
        QTest::addColumn<std::optional<double>>("trackPeak");
        QTest::addColumn<std::optional<double>>("albumGain");
        QTest::addColumn<std::optional<double>>("albumPeak");
        QTest::addColumn<bool>("album");
        QTest::addColumn<bool>("change");
        QTest::addColumn<double>("gain");
        QTest::addColumn<bool>("lowered");
        QTest::addColumn<bool>("peakUnknown");
        QTest::addColumn<bool>("trackInstead");
        using O = std::optional<double>;
        const O none;
        QTest::newRow("track gain") << O(-6.5) << O(-0.3) << O(-7.0) << O(-0.1) << false << true << -6.5
                                    << false << false << false;
        QTest::newRow("album gain") << O(-6.5) << O(-0.3) << O(-7.0) << O(-0.1) << true << true << -7.0
                                    << false << false << false;
        // The track's peak leaves -1 + 3 = 2, so the wanted 4 comes down to 2.
        QTest::newRow("track gain lowered by its peak")
            << O(4.0) << O(-3.0) << O(1.0) << O(-0.5) << false << true << 2.0 << true << false << false;
        // The album's peak leaves 1.5, while the track's would leave 5 and let the wanted 3 pass.
        // The row thus shows which peak is used.
        QTest::newRow("album gain lowered by the album's peak")
            << O(4.0) << O(-6.0) << O(3.0) << O(-2.5) << true << true << 1.5 << true << false << false;
        // Without album tags the track's gain and peak take over, and TrackInstead reports it.
        QTest::newRow("album asked, only the track's there")
            << O(-3.0) << O(-1.5) << none << none << true << true << -3.0 << false << false << true;
        // With no peak to check against, the gain is used in full and PeakUnknown is set.
        QTest::newRow("gain without a peak: unprotected")
            << O(5.0) << none << none << none << false << true << 5.0 << false << true << false;
        QTest::newRow("peak without a gain: no change")
            << none << O(-1.0) << none << O(-1.0) << false << false << 0.0 << false << false << false;
        QTest::newRow("no tags: no change")
            << none << none << none << none << true << false << 0.0 << false << false << false;
    }
    void replayGain() {
        QFETCH(std::optional<double>, trackGain);
        QFETCH(std::optional<double>, trackPeak);
        QFETCH(std::optional<double>, albumGain);
        QFETCH(std::optional<double>, albumPeak);
        QFETCH(bool, album);
        // The tags go in as track gain, track peak, album gain, album peak. The last argument is
        // the ceiling, the same -1 for all rows.
        const GainChoice choice = ReplayGainGain({trackGain, trackPeak, albumGain, albumPeak}, album, -1.0);
        QTEST(choice.Change, "change");
        QTEST(choice.LoweredForPeak, "lowered");
        QTEST(choice.PeakUnknown, "peakUnknown");
        QTEST(choice.TrackInstead, "trackInstead");
        QFETCH(double, gain);
        QVERIFY2(std::abs(choice.Gain - gain) < 1e-9, qPrintable(QString::number(choice.Gain)));
    }
};

QTEST_APPLESS_MAIN(TestLoudnessGain)
#include "tst_loudnessgain.moc"
