#include "invoicing/forms/TFFAcarta.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "invoicing/forms/TFFIcarta.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfgaCalcu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::invoicing {

TFFAcarta::TFFAcarta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFFAcarta"));
    setWindowTitle(QStringLiteral("Carta de Correção"));
    auto* root = new QVBoxLayout(this);
    paginas = new QTabWidget(this);
    auto* p1 = new QWidget(paginas);
    auto* g = new QGridLayout(p1);
    edEmissao = new QLineEdit(p1);
    edEmissao->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* tipo = new QGroupBox(p1);
    auto* tl = new QHBoxLayout(tipo);
    rbFornecedor = new QRadioButton(QStringLiteral("Fonecedor"), tipo);
    rbCliente = new QRadioButton(QStringLiteral("Cliente"), tipo);
    rbCliente->setChecked(true);
    tl->addWidget(rbFornecedor);
    tl->addWidget(rbCliente);
    lbCodigo = new QLabel(QStringLiteral("Cliente"), p1);
    edCodigo = new QLineEdit(p1);
    edCodigo->setInputMask(QStringLiteral("99999;_"));
    edNome = new QLineEdit(p1);
    edNome->setMaxLength(40);
    edNumero = new QLineEdit(p1);
    edNumero->setMaxLength(6);
    edSerie = new QLineEdit(p1);
    edSerie->setMaxLength(3);
    edData = new QLineEdit(p1);
    edData->setInputMask(QStringLiteral("99/99/9999;_"));
    g->addWidget(new QLabel(QStringLiteral("Data de Emissão"), p1), 0, 0);
    g->addWidget(edEmissao, 0, 1);
    g->addWidget(tipo, 0, 2, 1, 2);
    g->addWidget(lbCodigo, 1, 0);
    g->addWidget(edCodigo, 1, 1);
    g->addWidget(edNome, 1, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("No. ..:"), p1), 2, 0);
    g->addWidget(edNumero, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Série ..:"), p1), 2, 2);
    g->addWidget(edSerie, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("De ..:"), p1), 2, 4);
    g->addWidget(edData, 2, 5);
    lista = new QListWidget(p1);
    lista->setFlow(QListView::TopToBottom);
    lista->setWrapping(true);
    lista->setResizeMode(QListView::Adjust);
    lista->setMinimumHeight(300);
    for (const QString& s : CorrectionLetters::particularesTela()) {
        auto* it = new QListWidgetItem(s, lista);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    g->addWidget(lista, 3, 0, 1, 6);
    auto* livres = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(p1);
        e->setMaxLength(20);
        e->setPlaceholderText(QStringLiteral("%1 -").arg(32 + i));
        edTextos << e;
        livres->addWidget(e);
    }
    g->addLayout(livres, 4, 0, 1, 6);
    paginas->addTab(p1, QStringLiteral("&Parâmetros da Carta de Correção"));
    auto* p2 = new QWidget(paginas);
    auto* g2 = new QGridLayout(p2);
    g2->addWidget(new QLabel(QStringLiteral("  Cód.  Retificação à ser Considerada"), p2), 0, 0, 1, 2);
    for (int i = 0; i < 12; ++i) {
        auto* c = new QLineEdit(p2);
        c->setMaxLength(2);
        c->setFixedWidth(40);
        auto* d = new QLineEdit(p2);
        d->setMaxLength(65);
        edCodigos << c;
        edDescricoes << d;
        g2->addWidget(c, i + 1, 0);
        g2->addWidget(d, i + 1, 1);
    }
    paginas->addTab(p2, QStringLiteral("&Descrição das Retificações"));
    root->addWidget(paginas);
    auto* bl = new QHBoxLayout;
    bl->addStretch();
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    bl->addWidget(btImprimir);
    bl->addWidget(btSair);
    root->addLayout(bl);
    resize(900, 600);

    connect(lista, &QListWidget::itemChanged, this, &TFFAcarta::marcado);
    connect(paginas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            mostrarRetificacoes();
    });
    connect(rbCliente, &QRadioButton::toggled, this, [this](bool cliente) {
        lbCodigo->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
        edCodigo->clear();
        edNome->clear();
    });
    connect(edCodigo, &QLineEdit::editingFinished, this, &TFFAcarta::validarCodigo);
    connect(edEmissao, &QLineEdit::editingFinished, this, [this] { validarData(edEmissao); });
    connect(edData, &QLineEdit::editingFinished, this, [this] { validarData(edData); });
    connect(btImprimir, &QPushButton::clicked, this, &TFFAcarta::imprimir);
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
    ui::adicionarPesquisa(edCodigo, QStringLiteral("SpBtCodigo"), [this] { pesquisarDestinatario(); });
    ui::enterAvancaCampo(this);
}

void TFFAcarta::pesquisarDestinatario()
{
    QString codigo, registro;
    if (rbCliente->isChecked())
        ui::PesquisaClienteReduzido(QString(), codigo, configuracaoEmpresa().CECODEMP, QString(), registro);
    else
        ui::PesquisaFornecedorReduzido(QString(), codigo, configuracaoEmpresa().CECODEMP, registro);
    if (codigo.trimmed().isEmpty())
        return;
    // Leaving the code fills the name.
    edCodigo->setText(codigo.trimmed());
    edCodigo->setFocus();
}

void TFFAcarta::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        ui::TfgaCalcu::Mostrar(focusWidget());
        return;
    }
    if (event->key() == Qt::Key_F12) {
        imprimirTelaAtual(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFFAcarta::marcado(QListWidgetItem* item)
{
    if (mudando_)
        return;
    const int i = lista->row(item);
    if (const auto erro = CorrectionLetters::marcar(marcas_, i, item->checkState() == Qt::Checked)) {
        mudando_ = true;
        item->setCheckState(Qt::Unchecked);
        mudando_ = false;
        MessageService::warning(configuracaoEmpresa().caption, *erro);
    }
}

void TFFAcarta::mostrarRetificacoes()
{
    const auto codigos = CorrectionLetters::codigosMarcados(marcas_);
    for (int i = 0; i < 12; ++i)
        edCodigos[i]->setText(codigos[i]);
}

void TFFAcarta::validarData(QLineEdit* e)
{
    if (const auto erro = CorrectionLetters::validarData(e->text())) {
        MessageService::error(configuracaoEmpresa().caption, *erro);
        e->setFocus();
    }
}

void TFFAcarta::validarCodigo()
{
    edNome->clear();
    bool ok = false;
    const qint64 n = edCodigo->text().trimmed().toLongLong(&ok);
    if (!ok) {
        edCodigo->clear();
        return;
    }
    edCodigo->setText(StrZero(n, 5));
    QString chave;
    const bool cliente = rbCliente->isChecked();
    if (cliente)
        ui::PegarCodigoClientePorReduzido(edCodigo->text(), QString(), chave);
    else
        ui::PegarCodigoFornecedorPorReduzido(edCodigo->text(), QString(), chave);
    if (chave.toInt() <= 0)
        return;  // an unknown code leaves the name to be typed
    const QString nome = CorrectionLetters::nomeDestinatario(cliente, chave.toInt());
    if (!nome.isEmpty())
        edNome->setText(nome);
}

CorrectionLetter TFFAcarta::carta() const
{
    CorrectionLetter c = marcas_;
    c.dataEmissao = edEmissao->text();
    c.nome = edNome->text();
    c.cliente = rbCliente->isChecked();
    c.nfNumero = edNumero->text();
    c.nfSerie = edSerie->text();
    c.nfData = edData->text();
    for (int i = 0; i < 5; ++i)
        c.textosLivres[i] = c.marcas[31 + i] ? edTextos[i]->text() : QString();
    for (int i = 0; i < 12; ++i) {
        c.codigos[i] = edCodigos[i]->text();
        c.descricoes[i] = edDescricoes[i]->text();
    }
    return c;
}

void TFFAcarta::imprimir()
{
    TFFIcarta dlg(this);
    dlg.carta = carta();
    ModalRunner::exec(dlg);
}

}  // namespace kv::invoicing
