#pragma once

#include "invoicing/QualityCertificates.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::invoicing {

// "Certificados de Qualidade": one certificate of an item of a sales
// invoice with its characteristic lines, kept in the form until saved.
class TfrmCertificadoQualidade : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCertificadoQualidade(QWidget* parent = nullptr);

    void LocalizarRegistro(int chave);
    void incluir();
    void editar();
    void excluir();
    bool gravar();
    void cancelar();
    void imprimir();
    // Leaving the fields.
    bool validarNumero();
    bool validarNota();
    bool validarProduto();
    // Appends a characteristic line (refused past nine).
    bool novaLinha();
    // The searches of the invoice, its item and the technician (their
    // buttons and F2 in their fields).
    void pesquisarNota();
    void pesquisarProduto();
    void pesquisarTecnico();
    // The line in edit when the grid is left: kept when it has a
    // description, dropped when it has none.
    void assentarLinha();
    // The toolbar's rights; at creation those of the running menu item.
    void setDireitos(const users::Rights& direitos);

    const QualityCertificate& certificado() const { return c_; }
    // Where the print goes (tests keep the document instead).
    static void setPreview(std::function<void(const ui::ReportDocument&)> preview);

    QLineEdit *edAno = nullptr, *edNumero = nullptr, *edNota = nullptr, *edProduto = nullptr;
    QLineEdit *edLote = nullptr, *edCaixa = nullptr, *edNfEntrada = nullptr, *edDataEntrada = nullptr;
    QLineEdit *edQtdEntrada = nullptr, *edUndEntrada = nullptr, *edTecnico = nullptr;
    QLineEdit *edObs1 = nullptr, *edObs2 = nullptr;
    QLabel *lbCliente = nullptr, *lbProduto = nullptr, *lbTecnico = nullptr, *lbSaida = nullptr;
    QComboBox* cbSituacao = nullptr;
    QTableWidget* grade = nullptr;
    QPushButton *btIncluir = nullptr, *btEditar = nullptr, *btExcluir = nullptr, *btLocalizar = nullptr;
    QPushButton *btImprimir = nullptr, *btGravar = nullptr, *btCancelar = nullptr, *btSair = nullptr;
    QWidget* dados = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void estado(int modo);  // 0 browsing, 1 inserting, 2 editing
    // The user's name, empty for an unknown one.
    QString PegarNomeUsuario(int usuario) const;
    void aplicarNota(const QVariantMap& nota);
    void copiarItem(const QVariantMap& item);
    bool teclaDaGrade(int tecla);
    void mostrar();
    void coletar();
    void mostrarLinhas();
    void lerLinhas();

    QualityCertificate c_;
    users::Rights direitos_;
    int modo_ = 0;
};

}  // namespace kv::invoicing
