-- Fixed-revenue items numbered within their entry, their e-mail address, one
-- value per day of an economic index, and the record of the readjustments.

-- The fixed-revenue view lists every item column; it is made again below.
DROP VIEW VW_FIXOSRECEITAS;

-- An item's number counts within its entry: every entry has its item 1, so
-- the key is the entry and the item together. Rows an older program left
-- without an entry take entry 0 rather than being lost.
UPDATE FIXOS_RECEITAS_ITENS SET FR_REGISTRO = 0 WHERE FR_REGISTRO IS NULL;
ALTER TABLE FIXOS_RECEITAS_ITENS ALTER COLUMN FR_REGISTRO SET NOT NULL;
ALTER TABLE FIXOS_RECEITAS_ITENS DROP CONSTRAINT PK_FIXOS_RECEITAS_ITENS;
ALTER TABLE FIXOS_RECEITAS_ITENS
    ADD CONSTRAINT PK_FIXOS_RECEITAS_ITENS PRIMARY KEY (FR_REGISTRO, IT_REGISTRO);

-- The address the item's documents are mailed to.
ALTER TABLE FIXOS_RECEITAS_ITENS
    ADD IT_EMAIL VARCHAR(70);

-- An index has one value a day. Repeated days an older program wrote keep
-- their first value.
DELETE FROM INDICESECONOMICOSITENS A
 WHERE EXISTS (SELECT 1 FROM INDICESECONOMICOSITENS B
                WHERE B.IE_REGISTRO = A.IE_REGISTRO AND B.IT_DATA = A.IT_DATA
                  AND B.IT_CODIGO < A.IT_CODIGO);
ALTER TABLE INDICESECONOMICOSITENS
    ADD CONSTRAINT UQ_INDICESECONOMICOSITENS_DATA UNIQUE (IE_REGISTRO, IT_DATA);

-- One row per item value a contract readjustment rewrote: the item, the base
-- month and year it was readjusted for, and the value before and after. A
-- second run of a month finds its items here.
CREATE GENERATOR GEN_FIXOS_REAJUSTES;

CREATE TABLE FIXOS_REAJUSTES (
    RJ_REGISTRO                    INTEGER NOT NULL,
    FR_REGISTRO                    INTEGER NOT NULL,
    IT_REGISTRO                    INTEGER NOT NULL,
    RJ_MES                         SMALLINT NOT NULL,
    RJ_ANO                         SMALLINT NOT NULL,
    RJ_VALOR_ANTERIOR              NUMERIC(18,4),
    RJ_VALOR_NOVO                  NUMERIC(18,4),
    RJ_DATA                        TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    US_REGISTRO                    INTEGER,
    CONSTRAINT PK_FIXOS_REAJUSTES PRIMARY KEY (RJ_REGISTRO)
);

CREATE INDEX IX_FIXOS_REAJUSTES_MES ON FIXOS_REAJUSTES (RJ_ANO, RJ_MES, FR_REGISTRO, IT_REGISTRO);

SET TERM ^ ;

CREATE TRIGGER TBI_FIXOS_REAJUSTES FOR FIXOS_REAJUSTES
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.RJ_REGISTRO IS NULL OR NEW.RJ_REGISTRO = 0) THEN
        NEW.RJ_REGISTRO = GEN_ID(GEN_FIXOS_REAJUSTES, 1);
END^

SET TERM ; ^

-- Fixed-revenue items with their entry, client, product and revenue code.
CREATE VIEW VW_FIXOSRECEITAS AS
SELECT I.*, F.CFCODIGO, F.CECODEMP, F.RE_REGISTRO AS FR_RE_REGISTRO,
       C.CL_REDUZIDO, C.CL_RAZAO, P.PR_CODIGO, P.PR_DESCRICAO
  FROM FIXOS_RECEITAS_ITENS I
  JOIN FIXOS_RECEITAS F ON F.FR_REGISTRO = I.FR_REGISTRO
  LEFT JOIN CLIENTES C ON C.CFCODIGO = F.CFCODIGO
  LEFT JOIN PRODUTOS P ON P.PR_REGISTRO = I.PR_REGISTRO;
