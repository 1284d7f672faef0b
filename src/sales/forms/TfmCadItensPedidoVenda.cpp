#include "sales/forms/TfmCadItensPedidoVenda.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "common/MessageBoxes.h"
#include "platform/MessageService.h"
#include "sales/OrderItemRules.h"
#include "sales/OrderTitles.h"
#include "sales/OrderValues.h"
#include "sales/SalesIni.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::sales {

namespace {

QString texto(const Decimal& d)
{
    return formatarValor(d);
}

// The decimal places of the quantity and the unit price: the company's
// CO_CASASENTRADA (two when it names none).
int casasEntrada()
{
    const int n = int(configuracaoEmpresa().casasEntrada.size());
    return n > 0 ? n : 2;
}

QString quantidadeItem(double q)
{
    return QString::number(q, 'f', casasEntrada()).replace(QLatin1Char('.'), QLatin1Char(','));
}

double lerQuantidade(const QString& t)
{
    return lerValorDigitado(t).toDouble();
}

}  // namespace

TfmCadItensPedidoVenda::TfmCadItensPedidoVenda(const ItemFormContext& contexto, const OrderRow& item,
                                               bool servico, const QList<DeliveryRow>& programacao,
                                               bool alteracao, QWidget* parent)
    : QDialog(parent), contexto_(contexto), item_(item), servico_(servico), programacao_(programacao),
      alteracao_(alteracao)
{
    setObjectName(QStringLiteral("TfmCadItensPedidoVenda"));
    setWindowTitle(QStringLiteral("Itens do Pedido "));
    auto* g = new QGridLayout(this);
    DBTipo = ui::namedWidget<QComboBox>(this, "DBTipo");
    DBTipo->addItems({QStringLiteral("Produto"), QString::fromUtf8("Serviço")});
    DBTipo->setCurrentIndex(servico ? 1 : 0);
    DBTipo->setEnabled(!alteracao);
    lbNumero = ui::namedWidget<QLabel>(this, "lbNumero");
    lbCodigo = ui::namedWidget<QLabel>(this, "lbCodigo");
    dbeCodProduto = ui::namedWidget<QLineEdit>(this, "dbeCodProduto");
    dbeCodProduto->setMaxLength(13);
    sbPesProd = ui::namedWidget<QToolButton>(this, "sbPesProd");
    sbPesProd->setText(QStringLiteral("..."));
    lbDescricao = ui::namedWidget<QLabel>(this, "lbDescricao");
    rxQtde = ui::namedWidget<QLineEdit>(this, "rxQtde");
    rxVlrUnit = ui::namedWidget<QLineEdit>(this, "rxVlrUnit");
    edtAlqDesconto = ui::namedWidget<QLineEdit>(this, "edtAlqDesconto");
    lbIpi = ui::namedWidget<QLabel>(this, "lbIpi");
    edtAlqIpi = ui::namedWidget<QLineEdit>(this, "edtAlqIpi");
    edtIcms_Iss = ui::namedWidget<QLineEdit>(this, "edtIcms_Iss");
    edtReducao = ui::namedWidget<QLineEdit>(this, "edtReducao");
    dbcbTipoIcms = ui::namedWidget<QComboBox>(this, "dbcbTipoIcms");
    dbcbTipoIcms->addItems({QString::fromUtf8("Não considera o Valor do IPI na Base de Cálculo"),
                            QString::fromUtf8("Considerar o Valor do IPI na Base de Cálculo")});
    rxDiasReserva = ui::namedWidget<QLineEdit>(this, "rxDiasReserva");
    edtDataConclusao = ui::namedWidget<QLineEdit>(this, "edtDataConclusao");
    edtDataConclusao->setInputMask(QStringLiteral("99/99/9999;_"));
    lbEstoque = ui::namedWidget<QLabel>(this, "lbEstoque");
    lbValores = ui::namedWidget<QLabel>(this, "lbValores");
    for (QLineEdit* e :
         {rxQtde, rxVlrUnit, edtAlqDesconto, edtAlqIpi, edtIcms_Iss, edtReducao, rxDiasReserva})
        e->setAlignment(Qt::AlignRight);

    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Tipo"), this), l, 0);
    g->addWidget(DBTipo, l, 1);
    g->addWidget(new QLabel(QStringLiteral("Item"), this), l, 2);
    g->addWidget(lbNumero, l++, 3);
    g->addWidget(lbCodigo, l, 0);
    g->addWidget(dbeCodProduto, l, 1);
    g->addWidget(sbPesProd, l, 2);
    g->addWidget(lbDescricao, l++, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Quantidade"), this), l, 0);
    g->addWidget(rxQtde, l, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Vlr. Unitário"), this), l, 2);
    g->addWidget(rxVlrUnit, l, 3);
    g->addWidget(new QLabel(QStringLiteral("Aliq. Desconto"), this), l, 4);
    g->addWidget(edtAlqDesconto, l++, 5);
    g->addWidget(lbIpi, l, 0);
    g->addWidget(edtAlqIpi, l, 1);
    g->addWidget(new QLabel(QStringLiteral("% ICMS"), this), l, 2);
    g->addWidget(edtIcms_Iss, l, 3);
    g->addWidget(new QLabel(QString::fromUtf8("% Redução"), this), l, 4);
    g->addWidget(edtReducao, l++, 5);
    g->addWidget(new QLabel(QStringLiteral("Tipo de ICMS "), this), l, 0);
    g->addWidget(dbcbTipoIcms, l++, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Dias de Reserva"), this), l, 0);
    g->addWidget(rxDiasReserva, l, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Prazo de Conclusão"), this), l, 2);
    g->addWidget(edtDataConclusao, l, 3);
    g->addWidget(lbEstoque, l++, 4, 1, 2);
    g->addWidget(lbValores, l++, 0, 1, 6);

    gbProgramacao = ui::namedWidget<QGroupBox>(this, "gbProgramacao");
    gbProgramacao->setTitle(QString::fromUtf8("Itens / Programação de Entrega"));
    auto* pl = new QHBoxLayout(gbProgramacao);
    DBGrid1 = ui::namedWidget<QTableWidget>(gbProgramacao, "DBGrid1");
    DBGrid1->setColumnCount(2);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Prazo"), QStringLiteral("Quantidade")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setMinimumHeight(110);
    auto* botoes = new QVBoxLayout;
    SpeedButton1 = ui::namedWidget<QToolButton>(gbProgramacao, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton2 = ui::namedWidget<QToolButton>(gbProgramacao, "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("-"));
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addStretch();
    pl->addWidget(DBGrid1);
    pl->addLayout(botoes);
    g->addWidget(gbProgramacao, l++, 0, 1, 6);

    auto* gbComissao = ui::namedWidget<QGroupBox>(this, "gbComissao");
    gbComissao->setTitle(QString::fromUtf8("Comissão do Vendedor"));
    auto* cl = new QGridLayout(gbComissao);
    bool algum = false;
    for (int i = 0; i < 4; ++i) {
        edtComissao[i] =
            ui::namedWidget<QLineEdit>(gbComissao, QStringLiteral("edtComissao%1").arg(i + 1).toLatin1());
        const QString coluna =
            i == 0 ? QStringLiteral("IT_ALQCOMISSAO") : QStringLiteral("ALQCOMISSAO%1").arg(i + 1);
        edtComissao[i]->setText(texto(decimalOf(item_, coluna)));
        auto* rot = new QLabel(
            QStringLiteral("%1 %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(contexto.vendedores[i]),
            gbComissao);
        cl->addWidget(rot, i, 0);
        cl->addWidget(edtComissao[i], i, 1);
        rot->setVisible(contexto.comissaoVisivel[i]);
        edtComissao[i]->setVisible(contexto.comissaoVisivel[i]);
        algum = algum || contexto.comissaoVisivel[i];
    }
    gbComissao->setVisible(algum);
    g->addWidget(gbComissao, l++, 0, 1, 6);

    auto* rodape = new QHBoxLayout;
    BtnGravar = ui::namedWidget<QPushButton>(this, "BtnGravar");
    BtnGravar->setText(QStringLiteral("&Gravar"));
    BtnCancelar = ui::namedWidget<QPushButton>(this, "BtnCancelar");
    BtnCancelar->setText(QStringLiteral("&Cancelar"));
    BtnSair = ui::namedWidget<QPushButton>(this, "BtnSair");
    BtnSair->setText(QStringLiteral("&Sair"));
    rodape->addStretch();
    rodape->addWidget(BtnGravar);
    rodape->addWidget(BtnCancelar);
    rodape->addWidget(BtnSair);
    g->addLayout(rodape, l++, 0, 1, 6);

    // Fill the edits from the item.
    dbeCodProduto->setText(textOf(item_, QStringLiteral("IT_PRODUTO")));
    codigoCarregado_ = dbeCodProduto->text().trimmed();
    lbDescricao->setText(textOf(item_, QStringLiteral("IT_DESCRICAO")));
    double q = measureOf(item_, QStringLiteral("IT_QUANTIDADE"));
    if (servico_ && q == 0 && !contexto.diarias.trimmed().isEmpty())
        q = contexto.diarias.trimmed().toDouble();
    rxQtde->setText(quantidadeItem(q));
    rxVlrUnit->setText(formatarValor(decimalOf(item_, QStringLiteral("IT_VLRUNITARIO")), casasEntrada()));
    edtAlqDesconto->setText(texto(decimalOf(item_, QStringLiteral("IT_ALQDESCONTO"))));
    edtAlqIpi->setText(texto(decimalOf(item_, QStringLiteral("IT_ALQIPI"))));
    edtIcms_Iss->setText(texto(decimalOf(item_, QStringLiteral("IT_ALQICMS"))));
    edtReducao->setText(texto(decimalOf(item_, QStringLiteral("IT_REDUCAOICMS"))));
    dbcbTipoIcms->setCurrentIndex(textOf(item_, QStringLiteral("IT_RTICMSTIPO")) == QLatin1String("2") ? 1
                                                                                                       : 0);
    if (item_.value(QStringLiteral("IT_DIAS_RESERVA")).isNull() && !alteracao)
        item_.insert(QStringLiteral("IT_DIAS_RESERVA"), diasReserva(contexto.emissao, contexto.saida));
    rxDiasReserva->setText(QString::number(integerOf(item_, QStringLiteral("IT_DIAS_RESERVA"))));
    const QDate conclusao = item_.value(QStringLiteral("IT_DATACONCLUSAO")).toDate();
    if (conclusao.isValid())
        edtDataConclusao->setText(conclusao.toString(QStringLiteral("dd/MM/yyyy")));
    lbEstoque->setVisible(contexto.mostraEstoque);
    mostrarProgramacao();

    connect(DBTipo, &QComboBox::currentIndexChanged, this, &TfmCadItensPedidoVenda::DBTipoChange);
    connect(dbeCodProduto, &QLineEdit::editingFinished, this, &TfmCadItensPedidoVenda::dbeCodProdutoExit);
    connect(rxQtde, &QLineEdit::editingFinished, this, &TfmCadItensPedidoVenda::rxQtdeExit);
    for (QLineEdit* e : {rxVlrUnit, edtAlqDesconto, edtAlqIpi, edtIcms_Iss, edtReducao})
        connect(e, &QLineEdit::editingFinished, this, &TfmCadItensPedidoVenda::CalcularValoresItem);
    connect(dbcbTipoIcms, &QComboBox::currentIndexChanged, this,
            &TfmCadItensPedidoVenda::CalcularValoresItem);
    connect(sbPesProd, &QToolButton::clicked, this, &TfmCadItensPedidoVenda::sbPesProdClick);
    dbeCodProduto->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfmCadItensPedidoVenda::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmCadItensPedidoVenda::SpeedButton2Click);
    connect(BtnGravar, &QPushButton::clicked, this, &TfmCadItensPedidoVenda::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmCadItensPedidoVenda::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfmCadItensPedidoVenda::BtnSairClick);
    DBTipoChange();
}

void TfmCadItensPedidoVenda::DBTipoChange()
{
    const bool antes = servico_;
    servico_ = DBTipo->currentIndex() == 1;
    if (!alteracao_ && antes != servico_) {
        // A new item of the other kind starts afresh: a service has none of a
        // product's defaults and, in a rental order, the count of daily rates.
        if (servico_) {
            item_.remove(QStringLiteral("IT_ESTOQUE"));
            rxQtde->setText(quantidadeItem(
                contexto_.diarias.trimmed().isEmpty() ? 0 : contexto_.diarias.trimmed().toDouble()));
        } else {
            item_.insert(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
            rxQtde->setText(quantidadeItem(1));
        }
    }
    lbCodigo->setText(servico_ ? QString::fromUtf8("Serviço") : QStringLiteral("Produto"));
    lbIpi->setText(servico_ ? QStringLiteral("% ISS") : QStringLiteral("% IPI"));
    lbNumero->setText(numeroExibido(integerOf(item_, QStringLiteral("IT_NUMERO")), servico_));
    gbProgramacao->setVisible(!servico_);
    dbcbTipoIcms->setEnabled(!servico_);
    edtDataConclusao->setEnabled(servico_);
    CalcularValoresItem();
}

bool TfmCadItensPedidoVenda::carregarProduto()
{
    const QString codigo = dbeCodProduto->text();
    const auto p =
        produtoPorCodigo(codigo, contexto_.colunaCodigo, servico_ ? QStringLiteral("S") : QStringLiteral("P"),
                         contexto_.empresaProdutos);
    if (!p)
        return false;
    if (p->inativo) {
        MessageService::warning(QStringLiteral("KVMARLO"), QStringLiteral("Produto inativo!"));
        return false;
    }
    movimentaEstoque_ = p->movimentaEstoque;
    if (servico_) {
        preencherItemServico(item_, codigo, *p);
    } else {
        const QString rtc = tipoIcmsTrib(p->rtIcms);
        preencherItemProduto(item_, codigo, *p, contexto_.aliquotaInterestadual, rtc,
                             contexto_.aliquotaSimples);
        disponivel_ = estoqueDisponivel(contexto_.empresa, contexto_.divisaoEstoque, p->registro);
        lbEstoque->setText(
            QString::fromUtf8("Estoque Disponível %1").arg(QString::number(disponivel_, 'f', 3)));
    }
    lbDescricao->setText(textOf(item_, QStringLiteral("IT_DESCRICAO")));
    rxVlrUnit->setText(formatarValor(decimalOf(item_, QStringLiteral("IT_VLRUNITARIO")), casasEntrada()));
    edtAlqIpi->setText(texto(decimalOf(item_, QStringLiteral("IT_ALQIPI"))));
    edtIcms_Iss->setText(texto(decimalOf(item_, QStringLiteral("IT_ALQICMS"))));
    edtReducao->setText(texto(decimalOf(item_, QStringLiteral("IT_REDUCAOICMS"))));
    if (!servico_) {
        const IpiDaSituacao ipi = ipiPorSituacao(p->rtIpi, p->aliquotaIpi);
        edtAlqIpi->setEnabled(ipi.editavel);
        lbIpi->setEnabled(ipi.rotulo);
        // A new code resets the ICMS base kind by the destination rule.
        if (codigo.trimmed() != codigoCarregado_)
            dbcbTipoIcms->setCurrentIndex(contexto_.destinoProduto != 0 || !ipi.editavel ? 0 : 1);
    }
    codigoCarregado_ = codigo.trimmed();
    return true;
}

void TfmCadItensPedidoVenda::dbeCodProdutoExit()
{
    if (!dbeCodProduto->isModified() && dbeCodProduto->text().trimmed() == codigoCarregado_)
        return;
    dbeCodProduto->setModified(false);
    if (ui::IgnorarValidacao(dbeCodProduto) || QApplication::focusWidget() == DBTipo)
        return;
    if (dbeCodProduto->text().trimmed().isEmpty()) {
        MessageService::warning(QStringLiteral("KVMARLO"),
                                QString::fromUtf8("É necessário especificar o código do ") +
                                    lbCodigo->text());
        return;
    }
    try {
        if (!carregarProduto())
            MessageService::warning(QStringLiteral("KVMARLO"),
                                    QString::fromUtf8("Produto não localizado!!! "));
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KVMARLO"), QString::fromUtf8(e.what()));
    }
    CalcularValoresItem();
}

void TfmCadItensPedidoVenda::sbPesProdClick()
{
    QString codigo, registro;
    const QString form = servico_ ? QStringLiteral("TfrmCadServicos") : QStringLiteral("TfrmCadProdutos");
    if (servico_)
        ui::PesquisaServico(form, codigo, QStringLiteral("S"), registro);
    else
        ui::PesquisaProdutoVendas(form, codigo, QStringLiteral("P"), contexto_.empresaProdutos, QString(),
                                  registro);
    if (codigo.trimmed().isEmpty())
        return;
    dbeCodProduto->setText(codigo.trimmed());
    dbeCodProduto->setModified(true);
    dbeCodProdutoExit();
    dbeCodProduto->setFocus();
}

bool TfmCadItensPedidoVenda::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbeCodProduto && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        sbPesProdClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmCadItensPedidoVenda::rxQtdeExit()
{
    const double q = lerQuantidade(rxQtde->text());
    if (!servico_ && programacao_.isEmpty() && q > 0) {
        programacao_ << DeliveryRow{integerOf(item_, QStringLiteral("IT_NUMERO")), 1, contexto_.saida, q};
        mostrarProgramacao();
    }
    CalcularValoresItem();
}

void TfmCadItensPedidoVenda::lerCampos()
{
    item_.insert(QStringLiteral("IT_PRODUTO"), dbeCodProduto->text().trimmed());
    item_.insert(QStringLiteral("IT_QUANTIDADE"), lerQuantidade(rxQtde->text()));
    setDecimal(item_, QStringLiteral("IT_VLRUNITARIO"), lerValorDigitado(rxVlrUnit->text()));
    setDecimal(item_, QStringLiteral("IT_ALQDESCONTO"), lerValorDigitado(edtAlqDesconto->text()));
    setDecimal(item_, QStringLiteral("IT_ALQIPI"), lerValorDigitado(edtAlqIpi->text()));
    setDecimal(item_, QStringLiteral("IT_ALQICMS"), lerValorDigitado(edtIcms_Iss->text()));
    setDecimal(item_, QStringLiteral("IT_REDUCAOICMS"), lerValorDigitado(edtReducao->text()));
    if (!servico_)
        item_.insert(QStringLiteral("IT_RTICMSTIPO"),
                     dbcbTipoIcms->currentIndex() == 1 ? QStringLiteral("2") : QStringLiteral("1"));
    item_.insert(QStringLiteral("IT_DIAS_RESERVA"), rxDiasReserva->text().trimmed().toInt());
    const QDate conclusao = QDate::fromString(edtDataConclusao->text(), QStringLiteral("dd/MM/yyyy"));
    item_.insert(QStringLiteral("IT_DATACONCLUSAO"),
                 servico_ && conclusao.isValid() ? QVariant(conclusao) : QVariant());
    for (int i = 0; i < 4; ++i)
        if (edtComissao[i]->isVisible() || !edtComissao[i]->text().isEmpty())
            setDecimal(item_,
                       i == 0 ? QStringLiteral("IT_ALQCOMISSAO") : QStringLiteral("ALQCOMISSAO%1").arg(i + 1),
                       lerValorDigitado(edtComissao[i]->text()));
}

void TfmCadItensPedidoVenda::CalcularValoresItem()
{
    lerCampos();
    if (servico_)
        calcularItemServico(item_);
    else
        calcularItemProduto(item_);
    lbValores->setText(QStringLiteral("Desconto %1   Sub Total %2   %3 %4   ICMS %5   Valor Total %6")
                           .arg(texto(decimalOf(item_, QStringLiteral("IT_VLRDESCONTO"))),
                                texto(decimalOf(item_, QStringLiteral("IT_VLRSUBTOTAL"))),
                                servico_ ? QStringLiteral("Valor ISS") : QStringLiteral("Valor IPI"),
                                texto(decimalOf(item_, QStringLiteral("IT_VLRIPI"))),
                                texto(decimalOf(item_, QStringLiteral("IT_VLRICMS"))),
                                texto(decimalOf(item_, QStringLiteral("IT_VLRTOTAL")))));
}

void TfmCadItensPedidoVenda::mostrarProgramacao()
{
    DBGrid1->setRowCount(int(programacao_.size()));
    for (int i = 0; i < programacao_.size(); ++i) {
        const DeliveryRow& r = programacao_.at(i);
        DBGrid1->setItem(i, 0, new QTableWidgetItem(r.prazo.toString(QStringLiteral("dd/MM/yyyy"))));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(QString::number(r.quantidade, 'f', 4).replace('.', ',')));
    }
}

void TfmCadItensPedidoVenda::lerProgramacao()
{
    for (int i = 0; i < programacao_.size() && i < DBGrid1->rowCount(); ++i) {
        if (auto* c = DBGrid1->item(i, 0))
            programacao_[i].prazo = QDate::fromString(c->text(), QStringLiteral("dd/MM/yyyy"));
        if (auto* c = DBGrid1->item(i, 1))
            programacao_[i].quantidade = lerQuantidade(c->text());
    }
}

void TfmCadItensPedidoVenda::SpeedButton1Click()
{
    lerProgramacao();
    int h = 0;
    for (const DeliveryRow& r : programacao_)
        h = std::max(h, r.numero);
    programacao_ << DeliveryRow{integerOf(item_, QStringLiteral("IT_NUMERO")), h + 1, contexto_.saida, 0};
    mostrarProgramacao();
    DBGrid1->setFocus();
}

void TfmCadItensPedidoVenda::SpeedButton2Click()
{
    lerProgramacao();
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= programacao_.size())
        return;
    if (MessageService::question(QStringLiteral("KvMarlo"),
                                 QStringLiteral("Deseja realmente excluir este registro.")) !=
        MessageButton::Yes)
        return;
    programacao_.removeAt(row);
    mostrarProgramacao();
}

void TfmCadItensPedidoVenda::BtnGravarClick()
{
    lerProgramacao();
    CalcularValoresItem();
    if (textOf(item_, QStringLiteral("IT_PRODUTO")).trimmed().isEmpty()) {
        MessageService::warning(QStringLiteral("AVISO"), QStringLiteral("O Produto deve ser informado!!!"));
        dbeCodProduto->setFocus();
        return;
    }
    const double q = measureOf(item_, QStringLiteral("IT_QUANTIDADE"));
    if (q == 0) {
        MessageService::warning(QStringLiteral("AVISO"),
                                QStringLiteral("A Quantidade deve ser informado!!!"));
        rxQtde->setFocus();
        return;
    }
    if (!servico_) {
        const StockCheck estoque =
            verificarEstoque(contexto_.tipoDocumento, movimentaEstoque_, contexto_.tipoMovimentoEstoque >= 1,
                             contexto_.produtoNegativoPedido, q, disponivel_);
        if (!estoque.aviso.isEmpty())
            MessageService::warning(QStringLiteral("AVISO"), estoque.aviso);
        if (!estoque.aceito) {
            rxQtde->setFocus();
            return;
        }
        if (!programacaoConfere(q, programacao_)) {
            MessageService::warning(QStringLiteral("AVISO"),
                                    QString::fromUtf8("Quantidade Total de Entrega Inválida!!!"));
            DBGrid1->setFocus();
            return;
        }
    }
    GravarIni(QStringLiteral("TfmCadItensPedidoVenda"), QStringLiteral("dbcbTipoIcms") + contexto_.empresa,
              QString::number(dbcbTipoIcms->currentIndex()), kIni);
    editando_ = false;
    accept();
}

void TfmCadItensPedidoVenda::BtnCancelarClick()
{
    editando_ = false;
    reject();
}

void TfmCadItensPedidoVenda::BtnSairClick()
{
    emit paraTerceiraPagina();
    reject();
}

void TfmCadItensPedidoVenda::done(int r)
{
    if (editando_) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        return;
    }
    QDialog::done(r);
}

void TfmCadItensPedidoVenda::closeEvent(QCloseEvent* event)
{
    if (editando_) {
        event->ignore();
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kv::sales
