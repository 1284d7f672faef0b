#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;

namespace kv::ui {

// "Salvar Arquivo": asks for a file name and, in save mode, writes the held
// lines there; in choose mode it only confirms the name.
class TfgaSaveF : public QDialog {
    Q_OBJECT
public:
    enum class Modo { Salvar, Escolher };
    TfgaSaveF(Modo modo, const QStringList& linhas, QWidget* parent = nullptr);

    // Save mode on `linhas`, or on the content of `arquivo` when none is given.
    static void SalvarArquivo(const QString& arquivo, const QStringList* linhas);
    // Choose mode: true and the confirmed name in `nome`.
    static bool EscolherArquivo(QString& nome, const QString& extensao, const QString& filtro);

    QLineEdit* nome() const { return nome_; }
    bool confirmado() const { return confirmado_; }
    QString extensao = QStringLiteral("txt");
    QString filtro = QStringLiteral("Arquivos Texto (*.txt);;Todos Arquivos (*)");

public slots:
    void BtnSalvarClick();
    void BtnProcurarClick();

private:
    Modo modo_;
    QStringList linhas_;
    QLineEdit* nome_ = nullptr;
    bool confirmado_ = false;
};

}  // namespace kv::ui
