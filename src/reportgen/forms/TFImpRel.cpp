/*
 * Imports report and form definitions from an XML file and deletes stored ones, on two tabs that
 * share a single action button. atualizarAcao() keeps the button's caption and state in step with
 * the tab and the path, and BtAcaoClick() picks the job by the current tab. ImportacaoDeRelatorio
 * does the real work; this form supplies the file's bytes and a type letter, then moves the focus
 * and refreshes the list according to the outcome.
 */
#include "reportgen/forms/TFImpRel.h"

#include "platform/MessageService.h"
#include "db/Statement.h"
#include "reportgen/ReportSql.h"
#include "reportgen/XmlReportImport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::reportgen {

TFImpRel::TFImpRel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FImpRel"));
    setWindowTitle(QStringLiteral("Importação de relatório e formulários"));
    auto* raiz = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    auto* importacao = new QWidget(Paginas);
    auto* li = new QVBoxLayout(importacao);
    auto* grupo = new QGroupBox(QStringLiteral("Tipo de relatório / formulário"), importacao);
    auto* lg = new QVBoxLayout(grupo);
    RbEtiquetas = new QRadioButton(QStringLiteral("Etiquetas cliente"), grupo);
    RbNotaFiscal = new QRadioButton(QStringLiteral("Nota fiscal"), grupo);
    RbRelatorios = new QRadioButton(QStringLiteral("Relatórios"), grupo);
    RbEtiquetas->setChecked(true);
    for (QRadioButton* r : {RbEtiquetas, RbNotaFiscal, RbRelatorios})
        lg->addWidget(r);
    li->addWidget(grupo);
    li->addWidget(new QLabel(QStringLiteral("Caminho do arquivo"), importacao));
    auto* lc = new QHBoxLayout;
    EdCaminho = new QLineEdit(importacao);
    EdCaminho->setObjectName(QStringLiteral("EdCaminho"));
    BtCaminho = new QPushButton(QStringLiteral("..."), importacao);
    lc->addWidget(EdCaminho);
    lc->addWidget(BtCaminho);
    li->addLayout(lc);
    li->addStretch();
    // This tab must stay first and "Exclusão" second, since atualizarAcao() and BtAcaoClick() test
    // for the indexes 0 and 1.
    Paginas->addTab(importacao, QStringLiteral("Importação"));

    auto* exclusao = new QWidget(Paginas);
    auto* le = new QVBoxLayout(exclusao);
    le->addWidget(new QLabel(QStringLiteral("Relatório"), exclusao));
    CbRelatorio = new QComboBox(exclusao);
    CbRelatorio->setObjectName(QStringLiteral("CbRelatorio"));
    le->addWidget(CbRelatorio);
    le->addStretch();
    Paginas->addTab(exclusao, QStringLiteral("Exclusão"));
    raiz->addWidget(Paginas);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtAcao = new QPushButton(QStringLiteral("&Gravar"), this);
    BtAcao->setObjectName(QStringLiteral("BtAcao"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addWidget(BtAcao);
    botoes->addWidget(BtCancelar);
    raiz->addLayout(botoes);

    connect(EdCaminho, &QLineEdit::textChanged, this, &TFImpRel::atualizarAcao);
    connect(Paginas, &QTabWidget::currentChanged, this, &TFImpRel::atualizarAcao);
    connect(BtAcao, &QPushButton::clicked, this, &TFImpRel::BtAcaoClick);
    connect(BtCaminho, &QPushButton::clicked, this, &TFImpRel::BtCaminhoClick);
    // Closing also frees the form when it was made through registrar(), which sets
    // WA_DeleteOnClose.
    connect(BtCancelar, &QPushButton::clicked, this, &QWidget::close);
    carregarLista();
    // No signal has arrived since the connections were made, so the first state is set by hand:
    // "&Gravar", disabled because the path is still empty.
    atualizarAcao();
    resize(460, 300);
}

// "N" stands for an invoice and "R" for a report; "E", for customer labels, is the fallback and
// also the initial choice.
QString TFImpRel::tipo() const
{
    return RbNotaFiscal->isChecked() ? QStringLiteral("N") : RbRelatorios->isChecked() ? QStringLiteral("R")
                                                                                       : QStringLiteral("E");
}

void TFImpRel::carregarLista()
{
    CbRelatorio->clear();
    QSqlQuery q = consultar(QStringLiteral("select rl_codigo, rl_nome from aarelxml"));
    // The name is shown and the code travels as item data, so BtAcaoClick() can delete by code
    // even when two reports have the same name.
    while (db::nextRow(q))
        CbRelatorio->addItem(q.value(1).toString().trimmed(), q.value(0));
    // A combo box selects the first item added to it. Clearing that makes the user pick the report
    // to delete, also after each reload.
    CbRelatorio->setCurrentIndex(-1);
}

void TFImpRel::atualizarAcao()
{
    const bool importacao = Paginas->currentIndex() == 0;
    BtAcao->setText(importacao ? QStringLiteral("&Gravar") : QStringLiteral("&Excluir"));
    // The button stays enabled on the deletion tab; an import needs a path that is more than
    // blanks.
    BtAcao->setEnabled(!importacao || !EdCaminho->text().trimmed().isEmpty());
}

void TFImpRel::BtCaminhoClick()
{
    // Both spellings of the extension are listed for file systems that tell upper from lower case.
    const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir Configurações"), QString(),
                                                      QStringLiteral("Documento XML (*.XML *.xml);;Todos os arquivos (*)"));
    // A cancelled dialog returns an empty name, and the path already typed is kept.
    if (!nome.isEmpty())
        EdCaminho->setText(nome);
}

void TFImpRel::BtAcaoClick()
{
    if (Paginas->currentIndex() == 1) {
        // The item data is the rl_codigo of the chosen report; with nothing chosen it is invalid
        // and toInt() gives 0.
        if (ImportacaoDeRelatorio::excluir(CbRelatorio->currentData().toInt())) {
            carregarLista();
            CbRelatorio->setFocus();
        } else {
            BtAcao->setFocus();
        }
        return;
    }
    QFile arquivo(EdCaminho->text().trimmed());
    if (!arquivo.open(QIODevice::ReadOnly)) {
        MessageService::error(QStringLiteral("Atenção"), QStringLiteral("Este não é um arquivo XML válido !"));
        EdCaminho->setFocus();
        return;
    }
    switch (ImportacaoDeRelatorio::importar(arquivo.readAll(), tipo())) {
    case ImportacaoDeRelatorio::Resultado::Importado:
    case ImportacaoDeRelatorio::Resultado::Substituido:
        // clear() fires textChanged, so atualizarAcao() disables the button until another path is
        // given. The list is reloaded below because the import has added or replaced a report.
        EdCaminho->clear();
        EdCaminho->setFocus();
        carregarLista();
        break;
    // The path stays in place and the focus goes to the button, so the same file can be tried
    // again at once; the remaining outcomes lead back to the path field.
    case ImportacaoDeRelatorio::Resultado::Falhou:
        BtAcao->setFocus();
        break;
    default:
        EdCaminho->setFocus();
    }
}

}  // namespace kv::reportgen
