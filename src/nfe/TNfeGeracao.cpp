/*
 * Takes one invoice through its electronic life: building and signing the XML, sending,
 * consulting, cancelling, printing and mailing it, with a parallel path for service invoices.
 * nota_ is the invoice row as last read; after columns are written it is read again, so that later
 * steps decide on what the database holds. Calls to the authority go through dm_, which Abrir
 * creates, so Abrir has to run before those operations. A TKvNFe carries the input and the answer
 * of an operation in its Retorno part. Progress and errors go to log_, and the public fields hold
 * what the form shows.
 */
#include "nfe/TNfeGeracao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/DocumentNumbers.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "nfe/ConfiguracaoNfe.h"
#include "nfe/NfeDanfe.h"
#include "nfe/NfeDocumentBuild.h"
#include "nfe/NfeEmail.h"
#include "nfe/NfeExceptions.h"
#include "nfe/NfePaymentKind.h"
#include "nfe/NfeStatusWrite.h"
#include "nfe/NfseServicos.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "registries/CertificateStore.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>

namespace kv::nfe {

namespace {

QString texto(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

}  // namespace

QString TNfeGeracao::Modulo()
{
    return PegarNomeModulo();
}

// registro_ is read from o_, since the parameter has already been moved from; this needs o_ to be
// declared ahead of registro_ in the class.
TNfeGeracao::TNfeGeracao(Opcoes opcoes) : o_(std::move(opcoes)), registro_(o_.Registro)
{
    if (o_.pastaPrograma.isEmpty())
        o_.pastaPrograma = executableFolder();
    // The folder always ends in a slash from here on, because the other methods append folder and
    // file names to it directly.
    if (!o_.pastaPrograma.endsWith(u'/'))
        o_.pastaPrograma += u'/';
}

TNfeGeracao::~TNfeGeracao() = default;

// The caller can supply the clock; the log times, the certificate check and the send date all go
// through here.
QDateTime TNfeGeracao::agora() const
{
    return o_.agora ? o_.agora() : QDateTime::currentDateTime();
}

QString TNfeGeracao::HoraLog() const
{
    return QStringLiteral("[") + agora().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("] ");
}

void TNfeGeracao::AdicionarLog(const QString& t)
{
    log_.append(t);
}

// Continues the last log line, so that a step and its result read as one, such as "Enviando... "
// followed by the time and "OK! ". An empty log gets an empty line first, because last() needs an
// entry.
void TNfeGeracao::AnexarLog(const QString& t)
{
    if (log_.isEmpty())
        log_.append(QString());
    log_.last() += t;
}

QChar TNfeGeracao::status() const
{
    return NfeStatus::letra(nota_.texto(QStringLiteral("NFE_STATUS")));
}

NfeStatus::Botoes TNfeGeracao::botoes() const
{
    return NfeStatus::botoes(status(), false, !nota_.texto(QStringLiteral("NFE_ID")).trimmed().isEmpty());
}

// Has to follow each write of the invoice's columns, and each change of registro_; otherwise
// status() and the texts taken from nota_ would still be the old ones.
void TNfeGeracao::reabrir()
{
    nota_ = lerNotaNfe(registro_);
}

// Copies the stored columns to the fields the form shows. xml is left alone, so the callers set it
// themselves.
void TNfeGeracao::mostrarColunas()
{
    idNfe = nota_.texto(QStringLiteral("NFE_ID"));
    recibo = nota_.texto(QStringLiteral("NFE_RECIBO"));
    protocolo = nota_.texto(QStringLiteral("NFE_PROTOCOLO"));
}

// Fills the members that criarModulo and Gerar work from, so it must run before them.
void TNfeGeracao::lerConfiguracao()
{
    const ConfiguracaoNfe c = ConfiguracaoNfe::ler(o_.empresa);
    Tentativas = c.tentativas;
    cnpjEmpresa = c.cnpj;
    codigos_ = c.codigos;
    TipoEmissao = c.tipoEmissao;
    ambiente = c.ambiente;
    tipoCertificado = c.tipoCertificado;
}

void TNfeGeracao::criarModulo(const QString& certificado)
{
    ConfiguracaoNfe c;
    c.empresa = o_.empresa;
    c.cnpj = cnpjEmpresa;
    c.ambiente = ambiente;
    c.tipoCertificado = tipoCertificado;
    c.tipoEmissao = TipoEmissao;
    c.uf = nota_.texto(QStringLiteral("EM_ESTADO")).trimmed();
    AmbienteNfe a;
    a.pastaPrograma = o_.pastaPrograma;
    a.caBundle = o_.caBundle;
    a.certificados = o_.certificados;
    // The module calls back into this object for the time, so it must not outlive it; dm_ being a
    // member ensures that.
    a.agora = [this] { return agora(); };
    // The old module is destroyed before its successor is created, so the two do not exist side by
    // side. dmNfe is a plain pointer to the same object and has to be set again after each
    // replacement.
    dm_.reset();
    dm_ = criarModuloNfe(c, a, certificado, nota_.texto(QStringLiteral("NF_SERIE")));
    dmNfe = dm_.get();
}

// Gives true only when the invoice exists, its vehicle data are consistent and a valid certificate
// was found; pronto_ follows the same result. The configuration and the invoice are read first
// because creating the module needs both.
bool TNfeGeracao::Abrir()
{
    pronto_ = false;
    lerConfiguracao();
    reabrir();
    if (nota_.vazia()) {
        MessageService::information(Modulo(), QStringLiteral("Número da nota fiscal não encontrado."));
        return false;
    }
    const bool placa = !nota_.texto(QStringLiteral("NF_PLACA")).trimmed().isEmpty();
    const bool ufPlaca = !nota_.texto(QStringLiteral("NF_VEICULOUF")).trimmed().isEmpty();
    // Comparing the two flags refuses exactly the mixed cases, a plate without a state or a state
    // without a plate; both given or both blank pass.
    if (placa != ufPlaca) {
        MessageService::information(
            Modulo(), QStringLiteral("Número da placa e UF do veículo devem ser ambos informados ou nulos."));
        return false;
    }
    // Created without a certificate first, so dm_ exists even when the method ends below for lack
    // of a valid one. With a certificate found, the module is created again under its name.
    criarModulo({});

    const EscolhaCertificado e = escolherCertificado(o_.empresa, o_.certificados, agora());
    if (e.valido) {
        nomeCertificado = e.nome;
        validadeCertificado = e.validade.toString(QStringLiteral("dd/MM/yyyy"));
        pronto_ = true;
        criarModulo(nomeCertificado);
        return true;
    }
    avisarCertificado(e, QStringLiteral("O(s) certificado(s) cadastrado(s) na empresa não estão válidos\r"
                                        " para emissão de nota eletrônica nesta máquina."));
    return false;
}

void TNfeGeracao::lerProcessamento()
{
    processamento_.clear();
    // Only the current company's invoices: another company's answers would
    // be stored with this company's certificate.
    QSqlQuery q = db::executeStatement(
        db::connection(db::kSecondConnection),
        QStringLiteral(
            "select NF_REGISTRO, NF_NUMERO, NF_SERIE, NF_DTAEMISSAO, NFE_ID, NFE_RECIBO from NOTASAIDA "
            "where NFE_STATUS = 'X' and CECODEMP = :E order by NF_REGISTRO"),
        [this](const QString&) { return std::optional<QVariant>(o_.empresa); });
    // Each row becomes a map keyed by upper-case column names, so the lookup of NF_REGISTRO works
    // whatever case the driver reports.
    while (db::nextRow(q)) {
        QVariantMap m;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.fieldName(i).toUpper(), r.value(i));
        processamento_.push_back(std::move(m));
    }
}

// The question about pending invoices comes first, because AtualizarProcessamento reads the
// current invoice again and may have changed its status. An invoice that already has a status is
// then only shown; one with a blank status goes straight to Gerar, which may in turn lead to
// sending.
void TNfeGeracao::Mostrar()
{
    idNfe.clear();
    recibo.clear();
    protocolo.clear();
    xml.clear();
    AdicionarLog(NfeStatus::faixaAmbiente(ambiente));
    lerProcessamento();
    if (!processamento_.empty() &&
        MessageService::question(Modulo(), QStringLiteral("Há Nota(s) Eletrônica(s) em processamento. Deseja "
                                                          "atualizá-la(s)?")) == MessageButton::Yes)
        AtualizarProcessamento();
    if (!nota_.texto(QStringLiteral("NFE_STATUS")).trimmed().isEmpty()) {
        mostrarColunas();
        xml = nota_.texto(QStringLiteral("NFE_XMLASSINADO"));
    } else {
        Gerar();
    }
}

// Leaves registro_ and nota_ on the consulted invoice. AtualizarProcessamento puts the former one
// back after its loop; another caller has to do so itself if it needs it.
void TNfeGeracao::ConsultarDaLista(int registro)
{
    registro_ = registro;
    reabrir();
    consultarPorChave(nullptr);
}

void TNfeGeracao::AtualizarProcessamento()
{
    const int guardado = registro_;
    // A copy is walked, so the loop does not depend on processamento_ staying unchanged while the
    // consultations run.
    const auto lista = processamento_;
    for (const QVariantMap& linha : lista)
        ConsultarDaLista(linha.value(QStringLiteral("NF_REGISTRO")).toInt());
    registro_ = guardado;
    reabrir();
    // Read again so that invoices which left status X drop out of the list.
    lerProcessamento();
    if (nota_.vazia())
        MessageService::information(Modulo(), QStringLiteral("Número da nota fiscal não encontrado."));
}

// An authorised, cancelled or voided NF-e is neither generated nor sent again.
bool TNfeGeracao::recusadoPorStatus()
{
    const QChar s = status();
    // Status X passes here; Enviar deals with it through the stored receipt.
    if (s != u'A' && s != u'C' && s != u'I')
        return false;
    MessageService::information(Modulo(), s == u'A'   ? QStringLiteral("Nota Eletrônica Protocolada!")
                                          : s == u'C' ? QStringLiteral("Nota Eletrônica Cancelada!")
                                                      : QStringLiteral("Nota Eletrônica Inutilizada!"));
    return true;
}

// Generation and signing.
void TNfeGeracao::Gerar()
{
    // Builds the NF-e from nota_, signs it, stores the key and the signed XML, and only then
    // offers to send. Nothing is stored when building or signing fails.
    if (recusadoPorStatus())
        return;
    AdicionarLog(QStringLiteral(" "));
    AdicionarLog(HoraLog() + QStringLiteral("Gerando XML... "));
    bool assinado = false;
    try {
        MontagemNfe m;
        m.tipoEmissao = TipoEmissao;
        m.ambiente = ambiente;
        m.fuso = dm_ ? dm_->fuso() : TdmNfe::FusoHorario(QDateTime::currentDateTime());
        m.versaoPrograma = o_.versaoPrograma.isEmpty() ? QStringLiteral("1.0") : o_.versaoPrograma;
        m.clienteProprio = codigos_.value(QStringLiteral("CFCODIGO")).toString();
        m.dataContingencia = codigos_.value(QStringLiteral("NFE_DT_CONTIGENCIA"));
        m.justificativaContingencia = codigos_.value(QStringLiteral("NFE_JST_CONTIGENCIA")).toString();
        bool ok = false;
        // The ok flag tells a real "0" from a text that is no number: "0" gives no decimals, while
        // a blank or "-1" falls back to 2.
        const int casas = codigos_.value(QStringLiteral("CO_CASASSAIDA")).toString().trimmed().toInt(&ok);
        m.casasSaida = ok && casas >= 0 ? casas : 2;
        m.tipoPagamento = tipoPagamentoNfe(nota_.valor(QStringLiteral("FO_REGISTRO")).toInt());
        auto nfe = montarNfe(nota_, m);

        // Cleared only after montarNfe has returned, so a build that throws leaves the shown
        // values as they were.
        idNfe.clear();
        recibo.clear();
        protocolo.clear();
        xml.clear();
        AnexarLog(HoraLog() + QStringLiteral("OK! "));
        AdicionarLog(HoraLog() + QStringLiteral("Assinando... "));
        if (dm_ && dm_->AssinarNFe(*nfe)) {
            // The emission type stored so far, 0 when null. It decides with the current type on
            // the new status, and mantemTipoEmissao tells from it whether the stored type is kept
            // instead of being overwritten.
            const int gravado = nota_.valor(QStringLiteral("NFE_TIPO_EMISSAO")).toInt();
            QVariantMap c{
                {QStringLiteral("NFE_ID"), nfe->Retorno.NFeId},
                {QStringLiteral("NFE_XMLASSINADO"), nfe->Retorno.XML},
                {QStringLiteral("NFE_STATUS"), QString(NfeStatus::aposAssinatura(gravado, TipoEmissao))}};
            if (!NfeStatus::mantemTipoEmissao(gravado))
                c.insert(QStringLiteral("NFE_TIPO_EMISSAO"), TipoEmissao);
            gravarColunasNfe(registro_, c);
            // The key and the XML shown next come from the row just read, so the form displays
            // what was really stored.
            reabrir();
            idNfe = nota_.texto(QStringLiteral("NFE_ID"));
            xml = nota_.texto(QStringLiteral("NFE_XMLASSINADO"));
            AnexarLog(HoraLog() + QStringLiteral("OK! "));
            assinado = true;
        } else if (dm_ && !nfe->Retorno.Mensagem.isEmpty()) {
            // Nothing was stored: the invoice keeps its NF-e status.
            AnexarLog(nfe->Retorno.Mensagem);
            MessageService::error(Modulo(), nfe->Retorno.Mensagem);
        }
        // The text copy of what the XML page holds, in every environment.
        const QString pasta = o_.pastaPrograma + QStringLiteral("TXTHomologacao");
        QDir().mkpath(pasta);
        // Named by the invoice number, so each generation overwrites the earlier copy. A file that
        // cannot be opened is passed over without stopping the generation.
        QFile copia(pasta + u'/' + nota_.texto(QStringLiteral("NF_NUMERO")).trimmed() +
                    QStringLiteral(".txt"));
        if (copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
            copia.write(xml.toUtf8());
    } catch (const std::exception& e) {
        AnexarLog(HoraLog() + QStringLiteral("Erro: ") + texto(e));
        MessageService::error(Modulo(), QStringLiteral("Ocorreu o seguinte erro: ") + texto(e));
        return;
    }
    // Emission types 2 and 5 end here without the question. This stands outside the try, so an
    // error while sending is not reported as one of generation.
    if (assinado && TipoEmissao != 2 && TipoEmissao != 5 &&
        MessageService::question(Modulo(),
                                 QStringLiteral("Nota Eletrônica gerada com sucesso! Deseja enviá-la?")) ==
            MessageButton::Yes)
        Enviar();
}

// Sending.
void TNfeGeracao::Enviar()
{
    // Sends the signed XML, stores the answer, consults the receipt in the same call and mails the
    // invoice when a protocol came out of it. Clearing protocolo here matters for that last step,
    // since an old value would trigger the mail.
    idNfe.clear();
    recibo.clear();
    protocolo.clear();
    xml.clear();
    if (recusadoPorStatus())
        return;
    // X with a receipt means the lot was already delivered, so it is not sent twice. With a
    // protocol and a file name also stored, a consultation is offered; otherwise the user is only
    // told. X without a receipt goes on to be sent.
    if (status() == u'X' && !nota_.texto(QStringLiteral("NFE_RECIBO")).trimmed().isEmpty()) {
        if (!nota_.texto(QStringLiteral("NFE_PROTOCOLO")).trimmed().isEmpty() &&
            !nota_.texto(QStringLiteral("NFE_NOMEARQENVIO")).trimmed().isEmpty()) {
            if (MessageService::question(
                    Modulo(), QStringLiteral("Nota Eletrônica Já Enviada Anteriormente! Deseja "
                                             "Resgatar o Número do Protocolo?")) == MessageButton::Yes)
                ConsultarNFe();
        } else {
            MessageService::information(Modulo(),
                                        QStringLiteral("Nota Eletrônica Já Enviada Anteriormente!"));
        }
        mostrarColunas();
        return;
    }
    // Declared outside the try because its receipt decides afterwards whether to consult.
    TKvNFe nfe;
    try {
        AdicionarLog(HoraLog() + QStringLiteral("Enviando... "));
        nfe.Retorno.NFeId = nota_.texto(QStringLiteral("NFE_ID"));
        // The lot number is the invoice's record number: record 1234 goes out as lot "1234".
        nfe.Retorno.Lote = QString::number(registro_);
        nfe.Retorno.XML = nota_.texto(QStringLiteral("NFE_XMLASSINADO"));
        if (dm_->EnviarNFe(nfe)) {
            // Setting NFE_MENSAGEM to null removes the text of an earlier rejection.
            gravarColunasNfe(registro_,
                             {{QStringLiteral("NFE_RECIBO"), nfe.Retorno.Recibo},
                              {QStringLiteral("NFE_LOTE"), nfe.Retorno.Lote},
                              {QStringLiteral("NFE_STATUS"), nfe.Retorno.Status},
                              {QStringLiteral("NFE_NOMEARQENVIO"), nfe.Retorno.NomeArqEnvio},
                              {QStringLiteral("NFE_XMLLOG"), nfe.Retorno.XMLLog},
                              {QStringLiteral("NFE_USUARIOENVIOXML"), o_.usuario},
                              {QStringLiteral("NFE_DATAENVIOXML"), agora()},
                              {QStringLiteral("NFE_MENSAGEM"), QVariant(QMetaType::fromType<QString>())}});
            AnexarLog(HoraLog() + QStringLiteral("OK! "));
            // Needed before the receipt is consulted, because consultarRecibo takes the receipt
            // from nota_ and not from nfe.
            reabrir();
            idNfe = nfe.Retorno.NFeId;
            recibo = nfe.Retorno.Recibo;
            xml = nfe.Retorno.XMLRetorno;
        } else {
            AnexarLog(nfe.Retorno.Mensagem);
            // The rejection is kept with the invoice: its status and the
            // authority's code and text.
            if (!nfe.Retorno.Mensagem.isEmpty()) {
                // The text is cut to 255 characters. The receipt, the lot and the send date keep
                // their stored values, as they are not in this list.
                gravarColunasNfe(registro_, {{QStringLiteral("NFE_STATUS"), nfe.Retorno.Status},
                                             {QStringLiteral("NFE_MENSAGEM"), nfe.Retorno.Mensagem.left(255)},
                                             {QStringLiteral("NFE_NOMEARQENVIO"), nfe.Retorno.NomeArqEnvio},
                                             {QStringLiteral("NFE_XMLLOG"), nfe.Retorno.XMLLog}});
                reabrir();
            }
        }
    } catch (const std::exception& e) {
        AnexarLog(HoraLog() + QStringLiteral("Erro: ") + texto(e));
    }
    // The same nfe is handed on, so the file name and log text from sending are still in it when
    // the result is stored.
    if (!nfe.Retorno.Recibo.trimmed().isEmpty())
        consultarRecibo(&nfe);
    // protocolo was blank on entry and is refilled at the end of consultarRecibo from the row, so
    // a value here means the row holds a protocol.
    if (!protocolo.trimmed().isEmpty() &&
        nota_.texto(QStringLiteral("EM_EMAIL_ENV_AUTOMATICO")).trimmed() == QLatin1String("S"))
        Email();
}

// Retries while the NF-e is in processing; true when it left processing.
bool TNfeGeracao::tentarNovamente(TKvNFe& nfe)
{
    // The return value of each consultation is ignored; only a status other than X ends the loop.
    // With Tentativas 3 and a status that stays X, the log shows 1ª, 2ª and 3ª and the result is
    // false. An exception passes to the caller, whose catch logs it.
    AdicionarLog(HoraLog() + QStringLiteral("Realizando novas tentativas... "));
    for (int n = 1; n <= Tentativas; ++n) {
        AnexarLog(QString::number(n) + QStringLiteral("ª... "));
        if (o_.esperar)
            o_.esperar(5000);
        dm_->ConsultarNFe(nfe);
        if (nfe.Retorno.Status != QLatin1String("X")) {
            AnexarLog(HoraLog() + QStringLiteral("OK! "));
            AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
            return true;
        }
    }
    return false;
}

// Stores the outcome of a consultation, also when the NF-e is still X, and reads the row again so
// that the caller can show the new protocol.
void TNfeGeracao::gravarConsulta(TKvNFe& nfe)
{
    AdicionarLog(HoraLog() + QStringLiteral("Finalizando... "));
    QVariantMap c{{QStringLiteral("NFE_PROTOCOLO"), nfe.Retorno.Protocolo},
                  {QStringLiteral("NFE_STATUS"), nfe.Retorno.Status}};
    // These three columns are written only when the answer brought a value; an empty one would
    // erase the signed XML, the log text or the file name stored before. Protocol and status are
    // written in any case.
    if (!nfe.Retorno.XML.isEmpty())
        c.insert(QStringLiteral("NFE_XMLASSINADO"), nfe.Retorno.XML);
    if (!nfe.Retorno.XMLLog.isEmpty())
        c.insert(QStringLiteral("NFE_XMLLOG"), nfe.Retorno.XMLLog);
    if (!nfe.Retorno.NomeArqEnvio.isEmpty())
        c.insert(QStringLiteral("NFE_NOMEARQENVIO"), nfe.Retorno.NomeArqEnvio);
    gravarColunasNfe(registro_, c);
    reabrir();
    AnexarLog(HoraLog() + QStringLiteral("OK! "));
}

void TNfeGeracao::ConsultarRecibo()
{
    consultarRecibo(nullptr);
}

// With emCurso the consultation continues the send in progress; with null it works on an object of
// its own. Key and receipt are taken from nota_ in both cases and replace what emCurso held.
void TNfeGeracao::consultarRecibo(TKvNFe* emCurso)
{
    TKvNFe proprio;
    TKvNFe& nfe = emCurso ? *emCurso : proprio;
    AdicionarLog(QStringLiteral(" "));
    nfe.Retorno.NFeId = nota_.texto(QStringLiteral("NFE_ID"));
    nfe.Retorno.Recibo = nota_.texto(QStringLiteral("NFE_RECIBO"));
    if (nfe.Retorno.Recibo.trimmed().isEmpty()) {
        AdicionarLog(HoraLog() + QStringLiteral("ERRO: SEM NÚMERO DE ID!"));
    } else {
        try {
            AdicionarLog(HoraLog() + QStringLiteral("Consultando Recibo... "));
            // A consultation that fails is only logged, and the row stays unchanged.
            if (!dm_->ConsultarRecibo(nfe)) {
                AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
            } else {
                AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
                // An NF-e that stays X through the new attempts is stored as well, and its status
                // keeps it in the list lerProcessamento reads.
                if (nfe.Retorno.Status == QLatin1String("X") && !tentarNovamente(nfe))
                    AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
                gravarConsulta(nfe);
            }
        } catch (const std::exception& e) {
            AdicionarLog(HoraLog() + QStringLiteral("ERRO: ") + texto(e));
        }
    }
    // Reached after success, failure and exception alike, so the form shows the row's values in
    // each case.
    mostrarColunas();
    xml = nfe.Retorno.XMLRetorno;
}

void TNfeGeracao::ConsultarNFe()
{
    consultarPorChave(nullptr);
}

// The consultation by key, used from the form and for each invoice of the processing list. It
// differs from the one by receipt in needing the name of the sent file, which it asks for when the
// row has none.
void TNfeGeracao::consultarPorChave(TKvNFe* emCurso)
{
    TKvNFe proprio;
    TKvNFe& nfe = emCurso ? *emCurso : proprio;
    nfe.Retorno.NFeId = nota_.texto(QStringLiteral("NFE_ID"));
    nfe.Retorno.Recibo = nota_.texto(QStringLiteral("NFE_RECIBO"));
    nfe.Retorno.XMLLog = nota_.texto(QStringLiteral("NFE_XMLLOG"));
    if (nota_.texto(QStringLiteral("NFE_NOMEARQENVIO")).trimmed().isEmpty()) {
        const QString arquivo = o_.escolherArquivoLote ? o_.escolherArquivoLote() : QString();
        // Giving up the choice of file ends the method before anything is logged, cleared or
        // consulted.
        if (arquivo.trimmed().isEmpty())
            return;
        // The chosen name travels in Retorno, from where gravarConsulta stores it, so later
        // consultations need not ask.
        nfe.Retorno.NomeArqEnvio = arquivo;
    }
    xml.clear();
    AdicionarLog(QStringLiteral(" "));
    if (nfe.Retorno.NFeId.trimmed().isEmpty()) {
        AdicionarLog(HoraLog() + QStringLiteral("ERRO: SEM NÚMERO DE ID!"));
    } else {
        try {
            AdicionarLog(HoraLog() + QStringLiteral("Consultando NF-e... "));
            if (!dm_->ConsultarNFe(nfe)) {
                AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
            } else {
                AnexarLog(HoraLog() + QStringLiteral("OK! "));
                AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
                AnexarLog(HoraLog() + QStringLiteral("OK! "));
                // Still X after the attempts: the log asks for a new try later, and the result is
                // stored all the same.
                if (nfe.Retorno.Status == QLatin1String("X") && !tentarNovamente(nfe)) {
                    AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
                    AnexarLog(HoraLog() + QStringLiteral("TENTAR NOVAMENTE! "));
                }
                gravarConsulta(nfe);
            }
        } catch (const std::exception& e) {
            AdicionarLog(HoraLog() + QStringLiteral("ERRO: ") + texto(e));
        }
    }
    // Taken from nota_, which gravarConsulta has read again if an answer was stored; after a
    // failure these are the earlier values.
    recibo = nota_.texto(QStringLiteral("NFE_RECIBO"));
    protocolo = nota_.texto(QStringLiteral("NFE_PROTOCOLO"));
    xml = nfe.Retorno.XMLRetorno;
}

// Cancellation.
void TNfeGeracao::Cancelar()
{
    // Cancels the NF-e at the authority first; only after a confirmed cancellation is the user
    // asked whether the invoice itself should be cancelled too.
    xml.clear();
    AdicionarLog(QStringLiteral(" "));
    TKvNFe nfe;
    nfe.Retorno.NFeId = nota_.texto(QStringLiteral("NFE_ID"));
    nfe.Retorno.Protocolo = nota_.texto(QStringLiteral("NFE_PROTOCOLO"));
    nfe.Retorno.Status = nota_.texto(QStringLiteral("NFE_STATUS"));
    const std::optional<QString> justificativa =
        o_.pedirJustificativa ? o_.pedirJustificativa() : std::nullopt;
    // An absent value covers both a missing callback and a user who gave up. The length is taken
    // after trimming, so blanks cannot make up the 15 characters.
    if (!justificativa || justificativa->trimmed().size() < 15) {
        MessageService::information(Modulo(), QStringLiteral("Justificativa inválida!"));
        return;
    }
    try {
        AdicionarLog(HoraLog() + QStringLiteral("Cancelando NF-e... "));
        if (!dm_->CancelarNFe(nfe, *justificativa)) {
            AdicionarLog(HoraLog() + QStringLiteral("ERRO: ") + nfe.Retorno.Mensagem);
            MessageService::information(Modulo(),
                                        QStringLiteral("Não foi possível fazer o cancelamento da NF-e."));
            xml = nfe.Retorno.XMLRetorno;
            return;
        }
        AnexarLog(HoraLog() + QStringLiteral("OK! "));
        AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
        AnexarLog(HoraLog() + QStringLiteral("OK! "));
        // The request was accepted but is not finished. The loop ends at the first status other
        // than X, or after Tentativas consultations, in which case the log says to consult later.
        if (nfe.Retorno.Status == QLatin1String("X")) {
            AdicionarLog(HoraLog() + QStringLiteral("Consultando resultado do processamento... "));
            bool concluido = false;
            for (int n = 1; n <= Tentativas && !concluido; ++n) {
                AnexarLog(QString::number(n) + QStringLiteral("ª tentativa..."));
                if (o_.esperar)
                    o_.esperar(5000);
                dm_->ConsultarNFe(nfe);
                if (nfe.Retorno.Status != QLatin1String("X")) {
                    AnexarLog(HoraLog() + QStringLiteral("OK! "));
                    AdicionarLog(HoraLog() + nfe.Retorno.Mensagem);
                    concluido = true;
                }
            }
            if (!concluido) {
                AnexarLog(HoraLog() + QStringLiteral("NÃO CONCLUÍDO! "));
                AdicionarLog(HoraLog() + nfe.Retorno.Mensagem + QStringLiteral(". CONSULTAR MAIS TARDE..."));
            }
        }
        // Only a confirmed cancellation is stored as such: one still in
        // processing stays X, to be consulted again from the processing list.
        const QString st = nfe.Retorno.Status;
        // Any other status leaves the row as it was.
        if (st == QLatin1String("C") || st == QLatin1String("X")) {
            AdicionarLog(HoraLog() + QStringLiteral("Atualizando base de dados... "));
            // Written before the question below, so the NF-e stays cancelled in the database even
            // if the cancellation of the invoice fails or is declined.
            gravarColunasNfe(registro_, {{QStringLiteral("NFE_STATUS"), st}});
            reabrir();
            if (st == QLatin1String("C") &&
                MessageService::question(
                    Modulo(), QStringLiteral("NF-e cancelada com sucesso! \rDeseja cancelar a Nota "
                                             "Fiscal correspondente?")) == MessageButton::Yes) {
                // Without a callback this is false, and the user gets the same message as for a
                // failed cancellation.
                const bool ok = o_.cancelarNotaFiscal && o_.cancelarNotaFiscal(nota_);
                if (!ok)
                    MessageService::information(
                        Modulo(),
                        QStringLiteral(
                            "Não foi possível fazer o cancelamento da Nota Fiscal correspondente."));
                else
                    reabrir();  // the invoice as the cancellation left it
            }
            AnexarLog(HoraLog() + QStringLiteral("OK! "));
        }
    } catch (const std::exception& e) {
        AdicionarLog(HoraLog() + QStringLiteral("ERRO: ") + texto(e));
        MessageService::information(Modulo(),
                                    QStringLiteral("Não foi possível fazer o cancelamento da NF-e."));
    }
    // Shows the answer after success and after an exception; the refused request above sets xml
    // itself before returning.
    xml = nfe.Retorno.XMLRetorno;
}

bool TNfeGeracao::PodeEmitirCCe()
{
    if (status() == u'A')
        return true;
    MessageService::information(Modulo(),
                                QStringLiteral("Nota Fiscal Inválida para Emissão de Carta Eletrônica."));
    return false;
}

// NFS-e mode.
void TNfeGeracao::GerarNFSe()
{
    AdicionarLog(QStringLiteral(" "));
    AdicionarLog(HoraLog() + QStringLiteral("Gerando XML... "));
    try {
        // Read again so that the RPS is built from the invoice as it is stored now.
        reabrir();
        EntradasRps e;
        // Values supplied in entradasNfse replace all the derived ones. Otherwise they come from
        // the row: EM_CRT "3" gives OptanteSimplesNacional "2" and any other value "1".
        if (entradasNfse) {
            e = *entradasNfse;
        } else {
            e.RegimeEspecialTributacao = nota_.texto(QStringLiteral("EM_REG_ESPECIAL_TRIBUT")).trimmed();
            e.IncentivadorCultural = nota_.texto(QStringLiteral("EM_INCENTIVADOR_CULTURAL")).trimmed();
            e.OptanteSimplesNacional = nota_.texto(QStringLiteral("EM_CRT")).trimmed() == QLatin1String("3")
                                           ? QStringLiteral("2")
                                           : QStringLiteral("1");
            e.StatusRps = nota_.texto(QStringLiteral("NF_STATUS")).trimmed() == QLatin1String("2")
                              ? QStringLiteral("2")
                              : QStringLiteral("1");
        }
        rps_ = montarRps(nota_, o_.empresa, e);
        loteNfse_ = rps_->Numero;
        xml = xmlRps(*rps_);
        AnexarLog(HoraLog() + QStringLiteral("OK! "));
    } catch (const std::exception& e) {
        // Dropping an older RPS keeps EnviarNFSe from sending it after a failed generation.
        rps_.reset();
        AnexarLog(HoraLog() + QStringLiteral("Erro: ") + texto(e));
        MessageService::error(Modulo(), QStringLiteral("Ocorreu o seguinte erro: ") + texto(e));
    }
}

// Built anew on each call from the current invoice's municipality and the key in dm_'s active
// configuration, so dm_ must exist. A CA bundle given in the options wins over the configured one.
NfseServicos TNfeGeracao::servicosNfse() const
{
    return NfseServicos(o_.pastaPrograma + QStringLiteral("nfseServidores.ini"),
                        nota_.texto(QStringLiteral("CODMUNICIPIO_EMPRESA")).trimmed(),
                        dm_->spdNFeAtivo().configuracao().chave,
                        o_.caBundle.isEmpty() ? TdmNfe::caBundleConfigurado() : o_.caBundle);
}

void TNfeGeracao::EnviarNFSe()
{
    try {
        // Thrown inside the try, so the missing RPS is logged and shown like any other failure.
        if (!rps_)
            throw NfeError(QStringLiteral("Nenhum RPS gerado para envio."));
        AdicionarLog(HoraLog() + QStringLiteral("Enviando lote ") + loteNfse_ + QStringLiteral("... "));
        const RespostaNfse r = servicosNfse().enviarLote(
            xmlLoteRps(loteNfse_, rps_->PrestadorCnpj, rps_->PrestadorInscricaoMunicipal, {*rps_}));
        // Set before the check, so the answer can be read on the form even when the lot was
        // refused. In that case rps_ stays and can be sent again.
        xml = r.xml;
        if (!r.aceita) {
            AnexarLog(HoraLog() + QStringLiteral("Erro: ") + r.mensagens.join(QStringLiteral("; ")));
            MessageService::error(Modulo(), QStringLiteral("Ocorreu o seguinte erro: ") +
                                                r.mensagens.join(QStringLiteral("\r")));
            return;
        }
        protocoloNfse = r.protocolo;
        AnexarLog(HoraLog() + QStringLiteral("OK! Protocolo: ") + r.protocolo);
        // The accepted RPS moves to enviado_: another send needs a new GerarNFSe, while cancelling
        // and printing still find it.
        enviado_ = *rps_;
        rps_.reset();
    } catch (const std::exception& e) {
        AnexarLog(HoraLog() + QStringLiteral("Erro: ") + texto(e));
        MessageService::error(Modulo(), texto(e));
    }
}

void TNfeGeracao::CancelarNFSe()
{
    const std::optional<QString> codigo =
        o_.pedirCodigoCancelamento ? o_.pedirCodigoCancelamento() : std::nullopt;
    // No code means that the user gave up, or that no callback was set; nothing is logged then.
    if (!codigo)
        return;
    try {
        // An RPS that was generated but not yet sent comes before the last one sent. The pointer
        // refers to a member, so neither optional may be reset while it is in use.
        const RpsNfse* r = rps_ ? &*rps_ : enviado_ ? &*enviado_ : nullptr;
        if (!r)
            throw NfeError(QStringLiteral("Nenhuma NFS-e carregada para cancelamento."));
        AdicionarLog(HoraLog() + QStringLiteral("Cancelando NFS-e... "));
        const RespostaNfse c = servicosNfse().cancelar(xmlCancelamentoNfse(
            r->Numero, r->PrestadorCnpj, r->PrestadorInscricaoMunicipal,
            nota_.texto(QStringLiteral("CODMUNICIPIO_EMPRESA")).trimmed(), codigo->trimmed()));
        xml = c.xml;
        if (!c.aceita) {
            AnexarLog(HoraLog() + QStringLiteral("Erro: ") + c.mensagens.join(QStringLiteral("; ")));
            MessageService::error(Modulo(), QStringLiteral("Ocorreu o seguinte erro: ") +
                                                c.mensagens.join(QStringLiteral("\r")));
            return;
        }
        AnexarLog(HoraLog() + QStringLiteral("OK! ") + c.dataHora);
    } catch (const std::exception& e) {
        AnexarLog(HoraLog() + QStringLiteral("Erro: ") + texto(e));
        MessageService::error(Modulo(), texto(e));
    }
}

std::optional<ui::ReportDocument> TNfeGeracao::DocumentoDanfse() const
{
    // Same choice as in CancelarNFSe; without either RPS there is no document.
    const RpsNfse* r = rps_ ? &*rps_ : enviado_ ? &*enviado_ : nullptr;
    if (!r)
        return std::nullopt;
    return desenharDanfse(*r, nota_.texto(QStringLiteral("EM_RAZAO")), protocoloNfse);
}

QString TNfeGeracao::DanfseNFSe()
{
    const std::optional<ui::ReportDocument> d = DocumentoDanfse();
    if (!d)
        return {};
    // A document was returned, so at least one of the two is set and the dereference of enviado_
    // holds.
    const RpsNfse& r = rps_ ? *rps_ : *enviado_;
    const QString pasta = o_.pastaPrograma + QStringLiteral("NFSe/PDF/");
    QDir().mkpath(pasta);
    // Series 1 and number 25 give NFSe/PDF/1-25.pdf; printing the same RPS again writes to the
    // same name.
    const QString arquivo = pasta + r.Serie + QLatin1Char('-') + r.Numero + QStringLiteral(".pdf");
    try {
        d->savePdf(arquivo);
    } catch (const std::exception& e) {
        AdicionarLog(HoraLog() + QStringLiteral("Erro: ") + texto(e));
        return {};
    }
    AdicionarLog(HoraLog() + QStringLiteral("Arquivo Carregado de: ") + arquivo);
    return arquivo;
}

// DANFE.
void TNfeGeracao::modelosDanfe()
{
    // A blank model path leaves the module's model as it was.
    const QString retrato = nota_.texto(QStringLiteral("EM_CAMINHO_IMPDANFE_RETRATO")).trimmed();
    const QString paisagem = nota_.texto(QStringLiteral("EM_CAMINHO_IMPDANFE_PAISAGEM")).trimmed();
    if (!retrato.isEmpty())
        dm_->ModeloRetrato = retrato;
    if (!paisagem.isEmpty())
        dm_->ModeloPaisagem = paisagem;
}

// Gives the path of the PDF, or an empty text after logging the reason. The models and the column
// and line limits for the additional information must be set on the module before GerarDanfe is
// called.
QString TNfeGeracao::DanfePdf()
{
    TKvNFe nfe;
    nfe.Retorno.NFeId = nota_.texto(QStringLiteral("NFE_ID"));
    nfe.Retorno.XML = nota_.texto(QStringLiteral("NFE_XMLASSINADO"));
    // Only an authorised NF-e has its XML saved as a file here; other statuses go straight to the
    // drawing.
    if (status() == u'A')
        dm_->SalvarXml(nfe);
    modelosDanfe();
    dm_->MaxColunasInfCpl = 140;
    dm_->MaxLinhasInfCpl = 6;
    // This local xml hides the member of the same name, so the text shown on the form does not
    // change.
    QString xml, pdf;
    if (!dm_->GerarDanfe(nfe, 1, xml, pdf, false)) {
        AdicionarLog(HoraLog() + QStringLiteral("ERRO: ") + nfe.Retorno.Mensagem);
        return {};
    }
    return pdf;
}

// Draws the DANFE as a document in memory from the stored XML. The module decides from that XML
// whether the page is landscape, and any environment other than 1 is passed on as homologação.
std::optional<ui::ReportDocument> TNfeGeracao::DocumentoDanfe()
{
    modelosDanfe();
    const QString xml = nota_.texto(QStringLiteral("NFE_XMLASSINADO"));
    DanfeOpcoes d;
    d.paisagem = dm_->DanfePaisagem(xml);
    d.homologacao = ambiente != 1;
    try {
        return desenharDanfe(xml, d);
    } catch (const std::exception& e) {
        AdicionarLog(HoraLog() + QStringLiteral("ERRO: ") + texto(e));
        return std::nullopt;
    }
}

void TNfeGeracao::Danfe()
{
    const QChar s = status();
    // Only statuses A and G may be printed through this method.
    if (s != u'A' && s != u'G') {
        MessageService::information(Modulo(), QStringLiteral("Nota Fiscal Eletrônica Inválida!"));
        return;
    }
    DanfePdf();
}

// E-mail.
void TNfeGeracao::Email()
{
    // Produces the PDF and XML files, fills in the message from the invoice and hands it to the
    // callback that opens the mail; no mail is sent here.
    if (!prepararEnvioEmail())
        return;
    TKvNFe nfe;
    // idNfe is blank when an operation such as Enviar has cleared it and not filled it again; the
    // key then comes from the row.
    nfe.Retorno.NFeId = idNfe.isEmpty() ? nota_.texto(QStringLiteral("NFE_ID")) : idNfe;
    nfe.Retorno.Recibo = recibo;
    nfe.Retorno.Protocolo = protocolo;
    nfe.Retorno.XML = nota_.texto(QStringLiteral("NFE_XMLASSINADO"));
    nfe.Retorno.XMLLog = nota_.texto(QStringLiteral("NFE_XMLLOG"));
    nfe.Retorno.Lote = QString::number(registro_);
    modelosDanfe();
    QString caminhoXml, caminhoPdf;
    // A blank PDF path counts as failure even if GerarDanfe reported success, because the message
    // needs the file as an attachment.
    if (!dm_->GerarDanfe(nfe, 1, caminhoXml, caminhoPdf, true) || caminhoPdf.isEmpty()) {
        MessageService::information(QStringLiteral("ALERTA"),
                                    QStringLiteral("O Sistema não esta conseguindo gerar os "
                                                   "arquivos! Falta de Informações!"));
        return;
    }
    EmailNfe m = montarEmailNfe(nota_);
    m.anexoPdf = caminhoPdf;
    m.anexoXml = caminhoXml;
    if (o_.abrirEmail)
        o_.abrirEmail(m);
}

}  // namespace kv::nfe
