-- The columns of a purchase order's item beyond its product and values: the
-- code and description as ordered, product or service, unit, IPI, and the
-- requisition item (with its approval row) the item was ordered for.
ALTER TABLE ORDCITENS
    ADD IT_PRODUTO                 VARCHAR(13),
    ADD IT_DESCRICAO               VARCHAR(50),
    ADD OC_TIPO                    VARCHAR(1),
    ADD OC_UNIDADE                 VARCHAR(3),
    ADD IT_ALIQIPI                 NUMERIC(9,4),
    ADD IT_VLRIPI                  NUMERIC(18,4),
    ADD RQ_REGISTRO                INTEGER,
    ADD IT_ITEM                    INTEGER,
    ADD IA_REGISTRO                INTEGER;

-- The quotation and supplier that an approval row of a requisition item was
-- quoted with or bought from.
ALTER TABLE ITENSAPROVADOS_REQ
    ADD CO_REGISTRO                INTEGER,
    ADD CFCODIGO                   INTEGER;

-- The number users know a requisition by, shown beside an ordered item.
ALTER TABLE REQUISICAO ADD RQ_NUMERO INTEGER;

-- Descending: the next number reads the highest from its end.
CREATE DESCENDING INDEX IX_ORDCOMPRA_CODIGO ON ORDCOMPRA (OC_CODIGO);

SET TERM ^ ;

-- The server's date and time, the default dates of the purchasing forms.
CREATE PROCEDURE SP_DATASERVER
RETURNS (DATA TIMESTAMP)
AS
BEGIN
    DATA = CURRENT_TIMESTAMP;
    SUSPEND;
END^

-- Moves the approval row of a requisition item to a new status: 3 (quoted)
-- records the quotation and the supplier, 6 (received) the supplier, 2
-- (buying) drops the quotation the row was on.
CREATE PROCEDURE SP_ITENSCOTADO (
    IA_STATUS INTEGER, CO_REGISTRO INTEGER, CFCODIGO INTEGER,
    PR_REGISTRO INTEGER, RQ_REGISTRO INTEGER, IA_REGISTRO INTEGER)
AS
BEGIN
    IF (IA_STATUS = 3) THEN
        UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = :IA_STATUS, CO_REGISTRO = :CO_REGISTRO,
            CFCODIGO = :CFCODIGO
        WHERE RQ_REGISTRO = :RQ_REGISTRO AND IA_REGISTRO = :IA_REGISTRO;
    ELSE IF (IA_STATUS = 6) THEN
        UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = :IA_STATUS, CFCODIGO = :CFCODIGO
        WHERE RQ_REGISTRO = :RQ_REGISTRO AND IA_REGISTRO = :IA_REGISTRO;
    ELSE IF (IA_STATUS = 2) THEN
        UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = :IA_STATUS, CO_REGISTRO = NULL
        WHERE RQ_REGISTRO = :RQ_REGISTRO AND IA_REGISTRO = :IA_REGISTRO;
    ELSE
        UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = :IA_STATUS
        WHERE RQ_REGISTRO = :RQ_REGISTRO AND IA_REGISTRO = :IA_REGISTRO;
END^

-- The contacts of a supplier, for the contact search of the order form.
CREATE PROCEDURE SP_FORCONTATOS (FORNECEDOR INTEGER)
RETURNS (CFCODIGO INTEGER, FC_REGISTRO INTEGER, FC_NOME VARCHAR(60), FC_TEL VARCHAR(15))
AS
BEGIN
    FOR SELECT CFCODIGO, FC_REGISTRO, FC_NOME, FC_TEL FROM FORCONTATOS
        WHERE CFCODIGO = :FORNECEDOR ORDER BY FC_REGISTRO
        INTO :CFCODIGO, :FC_REGISTRO, :FC_NOME, :FC_TEL
    DO SUSPEND;
END^

SET TERM ; ^

-- The orders as the order search lists them.
CREATE VIEW VW_ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, OC_DTACOMPRA, OC_DTAPREVISAO, CFCODIGO,
    FO_REDUZIDO, FO_FANTASIA, CO_DESCRICAO, OC_VLRTOTAL, OC_STATUS)
AS
SELECT O.OC_REGISTRO, O.OC_CODIGO, O.CECODEMP, O.OC_DTACOMPRA, O.OC_DTAPREVISAO, O.CFCODIGO,
       F.FO_REDUZIDO, F.FO_FANTASIA, C.CO_DESCRICAO, O.OC_VLRTOTAL, O.OC_STATUS
FROM ORDCOMPRA O
LEFT JOIN FORNECEDORES F ON F.CFCODIGO = O.CFCODIGO
LEFT JOIN COMPRADORES C ON C.CO_REGISTRO = O.CO_REGISTRO;
