#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class QLabel;

namespace Ui {
class TFDica;
}

namespace kv::ui {

// The release notes of the current or an earlier program version, read from
// the "ver<version>.rtf" files beside the program, with up to eleven topics
// that bring their line into view.
class TFDica : public QDialog {
    Q_OBJECT
public:
    // `pasta` is where the notes files are (the program's folder by default).
    explicit TFDica(QWidget* parent = nullptr, const QString& pasta = QString());
    ~TFDica() override;

    Ui::TFDica* ui() const { return ui_.get(); }
    QString versaoPrograma() const { return versaoPrograma_; }
    bool notasMostradas() const { return notasMostradas_; }
    QLabel* topico(int numero) const;  // 1 .. 11
    // The line of the notes a topic label points to; -1 when unused.
    int linhaTopico(int numero) const;

    // The INI file the "do not show again" choice is written to.
    static QString iniNotas();

public slots:
    void MostrarNotas(const QString& versao);
    void IrParaTopico(int numero);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void pintarTopicos(QLabel* destaque);

    std::unique_ptr<Ui::TFDica> ui_;
    QString pasta_;
    QString versaoPrograma_;
    QList<int> linhas_;  // per topic label, -1 when unused
    bool notasMostradas_ = false;
};

}  // namespace kv::ui
